#pragma once

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/json.h"

struct sqlite3;

namespace platform {

/// The persistent store of whole numbers, reals and texts by key. A value is readable as soon as
/// it is set; everything set between two commits reaches the disk together or not at all.
class Preferences {
 public:
  /// A damaged file is set aside and a new one begun. Throws StartupError when neither works.
  explicit Preferences(std::string path);
  ~Preferences();

  /// A value of another type reads as the fallback.
  int GetInt(const std::string& key, int fallback = 0) const;
  float GetFloat(const std::string& key, float fallback = 0) const;
  std::string GetString(const std::string& key, const std::string& fallback = "") const;
  /// The number or text as stored; null without one.
  Json Get(const std::string& key) const;
  bool Has(const std::string& key) const { return values_.contains(key); }
  std::vector<std::string> Keys(const std::string& prefix = "") const;

  void SetInt(const std::string& key, int value) { Set(key, value); }
  void SetFloat(const std::string& key, float value) { Set(key, double{value}); }
  void SetString(const std::string& key, std::string value) { Set(key, std::move(value)); }
  void Set(const std::string& key, Json numberOrText);
  void Delete(const std::string& key);
  void DeleteAll();

  /// Called once a frame. What could not be written stays pending for the next call.
  bool Commit();
  /// Folds the journal into the file. It takes milliseconds, so it is left to quiet moments.
  void Checkpoint();

  /// Where a damaged file was moved at the start; empty when there was none.
  const std::string& setAsidePath() const { return setAsidePath_; }
  /// Told of the first failure in a row.
  std::function<void()> onWriteFailure;

 private:
  int Open();
  int ReadAll();
  void SetAside();
  bool WritePending();
  int Run(const char* sql);

  std::string path_;
  std::string setAsidePath_;
  std::unique_ptr<sqlite3, int (*)(sqlite3*)> db_;
  std::map<std::string, Json> values_;
  std::set<std::string> pending_;
  bool failing_ = false;
};

}  // namespace platform
