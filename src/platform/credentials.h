#pragma once

#include <optional>
#include <string>

#include "platform/json.h"

namespace platform {

/// Secrets by key, in an owner-only file that is encrypted with a key derived from the machine's id
/// and a random salt. A file that is damaged or comes from another machine reads as empty.
class Credentials {
 public:
  Credentials(std::string path, std::string machineId);

  std::optional<std::string> Read(const std::string& key) const;
  bool Has(const std::string& key) const { return secrets_.Has(key); }
  void Write(const std::string& key, const std::string& secret);
  void Delete(const std::string& key);

  /// Called once a frame, like Preferences::Commit.
  void Commit();

 private:
  std::string path_;
  std::string machineId_;
  Json secrets_ = Json::Object();
  bool changed_ = false;
  bool failing_ = false;
};

}  // namespace platform
