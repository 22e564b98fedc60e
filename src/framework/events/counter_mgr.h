#pragma once

#include <string>

#include "framework/prelude.h"

/// One latch: the action runs when the count of pieces still running falls back to zero.
struct StructCounterOne {
  Action<> func;
  /// Goes below zero when more pieces finish than were counted.
  int count = 0;
  /// Leave the registry on release.
  bool destroy = false;
};

/// Named latches that join asynchronous pieces of work: Create, then Add for every piece started
/// and Del for every piece done. An empty key given to Create makes a new key ("1", "2", ...);
/// given to the other operations it names the newest of those. Unknown keys are ignored.
class CounterMgr final {
 public:
  /// Resets the key's latch, or makes one. Returns the key.
  static std::string Create(Action<> func, const std::string& key = "", bool destroy = true);
  /// Sets the count to zero. Here an empty key names nothing.
  static void Init(const std::string& key);
  static void Add(const std::string& key = "");
  /// The piece that takes the count from 1 to 0 releases the latch: it is removed first, when it
  /// is to be, so that the action may make a new one under the same key.
  static void Del(const std::string& key = "");
  /// For a caller that may have started no piece at all: at a count of zero the action runs now,
  /// before the latch is removed, and the answer is true.
  static bool Finish(const std::string& key = "");
  static int Count(const std::string& key = "");
  static void Clear(const std::string& key = "");
};
