/*
 * Resolves names against one folder, fixed at construction, and refuses to construct unless two
 * required files are present. Both lookups ask Files::StaysInside first, so a name it rejects
 * counts as absent.
 */
#include "platform/resources.h"

#include <filesystem>

#include "platform/files.h"
#include "platform/log.h"

namespace platform {
namespace {

std::string FolderBesideProgram() {
  // The link names the running binary, so /opt/game/bin/program gives the prefix /opt/game.
  const auto prefix = std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path();
  const auto built = prefix / "assets";
  return std::filesystem::exists(built) ? built : prefix / "share/zellora";
}

}  // namespace

Resources::Resources(std::string folder)
    : folder_(folder.empty() ? FolderBesideProgram() : std::move(folder)) {
  for (const char* name : {"settings.json", "sprites.json"})
    if (!Has(name))
      throw StartupError(
          fmt::format("The game's resources are missing: there is no {}.", PathOf(name)));
}

bool Resources::Has(const std::string& name) const {
  return Files::StaysInside(name) && Files::Exists(PathOf(name));
}

std::optional<std::string> Resources::Read(const std::string& name) const {
  return Files::StaysInside(name) ? Files::Read(PathOf(name)) : std::nullopt;
}

}  // namespace platform
