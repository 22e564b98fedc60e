#pragma once

#include <string>
#include <string_view>

#include "platform/json.h"

namespace platform {

/// Addresses, keys and switches: the packaged defaults with the player's own file laid over them.
class Settings {
 public:
  explicit Settings(Json defaults) : values_(std::move(defaults)) {}

  /// Throws StartupError on a malformed file, an unknown name or a value of the wrong kind.
  void Override(const std::string& path);

  /// Throws on a name that the defaults do not have.
  const Json& Get(std::string_view name) const;
  const std::string& Text(std::string_view name) const { return Get(name).AsString(); }
  void Set(const std::string& name, Json value);

 private:
  Json values_;
};

}  // namespace platform
