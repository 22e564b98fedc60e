#pragma once

#include <optional>
#include <string>
#include <vector>

namespace platform {

/// The files packaged with the game, by their path below the resource folder.
class Resources {
 public:
  /// Looks beside the program when no folder is given. Throws StartupError when they are missing.
  explicit Resources(std::string folder = "");

  const std::string& folder() const { return folder_; }
  std::string PathOf(const std::string& name) const { return folder_ + "/" + name; }
  bool Has(const std::string& name) const;
  std::optional<std::string> Read(const std::string& name) const;

 private:
  std::string folder_;
};

}  // namespace platform
