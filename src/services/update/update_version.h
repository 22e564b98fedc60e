#pragma once

#include <memory>
#include <string>

#include "framework/prelude.h"
#include "platform/ordered_map.h"

namespace platform {
struct HttpResponse;
}

namespace Downloaded {

/// A manifest: each configuration file, by its path below the configuration folder, with its
/// version.
struct VersionInfo {
  OrderedMap<std::string, std::string> cfgs;
  RECORD(VersionInfo, cfgs)
};

/// Brings the configuration files up to date from the update server, once per launch. A check
/// goes on to its end even when its owner lets go of it.
class UpdateVersion final : public std::enable_shared_from_this<UpdateVersion> {
 public:
  static constexpr const char* VersionFile = "version_manifest.json";

  static std::shared_ptr<UpdateVersion> Create() {
    return std::shared_ptr<UpdateVersion>(new UpdateVersion());
  }

  /// The server's folder for this version of the game.
  static std::string ServerUrl();
  /// Whether a name from the server may become both an address and a path: letters, digits,
  /// "_", "-" and "." in parts joined by "/", none of them empty, "." or "..".
  static bool IsPlainName(const std::string& name);

  /// `func_finish`, as it is when the check ends, runs once whatever happened.
  void CheckVersion();

  /// One more file to wait for; one file answered; all done.
  Action<> func_progress_add, func_progress_del, func_finish;

 private:
  UpdateVersion() = default;
  void ComparisonVersion(const std::string& text);
  void Fetch(const std::string& file, const std::string& version, const std::string& latch);
  /// Writes a good answer whole; false for anything else.
  static bool Store(const std::string& file, const HttpResponse* response);
  void Finish();

  VersionInfo local_;
};

}  // namespace Downloaded
