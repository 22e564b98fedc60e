#pragma once

#include <string>

#include "framework/prelude.h"

/// A chain of steps that run one at a time: each step calls Next when its work is over.
class LinearTriggerOne final {
 public:
  LinearTriggerOne& Push(Action<> func);
  LinearTriggerOne& Prepend(Action<> func);
  /// The cursor moves on before the step runs, so a step that calls Next at once runs the
  /// following one within the same call. At the end nothing happens.
  void Next();
  /// Back to the first step.
  void Init() { _index = 0; }
  /// Drops the steps; the cursor stays where it was.
  void Clear() { _methods.clear(); }

  std::string key;

 private:
  int _index = 0;
  std::vector<Action<>> _methods;
};

/// Named chains. An empty key given to Create makes a new key ("1", "2", ...); given to the other
/// operations it names the newest of those. Unknown keys are ignored; nothing is cleared on a
/// screen change.
class LinearTrigger final {
 public:
  /// Reuses the key's chain, emptied but with its cursor kept: an owner that starts over calls
  /// Init. The chain lives until Clear.
  static LinearTriggerOne& Create(const std::string& key = "");
  static void Push(Action<> func, const std::string& key = "");
  static void Prepend(Action<> func, const std::string& key = "");
  static void Next(const std::string& key = "");
  /// Stops the chain for good: steps that call Next later find nothing.
  static void Clear(const std::string& key = "");
  static void Clear(const LinearTriggerOne& one) { Clear(one.key); }
};
