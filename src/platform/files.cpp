/*
 * Reads, replaces, removes and lists files. Write fills a temporary neighbour and renames it over
 * the target, so a reader finds the old content or the new. Read reports failure as nullopt,
 * whereas Write throws.
 */
#include "platform/files.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace platform::Files {

namespace fs = std::filesystem;

// A folder, or a path that cannot be examined, counts as not existing.
bool Exists(const std::string& path) {
  std::error_code ignored;
  return fs::is_regular_file(path, ignored);
}

std::optional<std::string> Read(const std::string& path) {
  if (!Exists(path)) return std::nullopt;
  const std::ifstream file(path, std::ios::binary);
  if (!file) return std::nullopt;
  std::ostringstream content;
  content << file.rdbuf();
  return std::move(content).str();
}

void Write(const std::string& path, std::string_view content) {
  // A bare name such as a.json has no parent path until it is made absolute.
  fs::create_directories(fs::absolute(path).parent_path());
  const std::string temporary = path + "~";
  const int file = open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  ssize_t written = file < 0 ? -1 : 0;
  // One write may take only part: if 4 of 10 bytes go out, the next round offers the other 6.
  while (written >= 0 && !content.empty())
    if ((written = write(file, content.data(), content.size())) > 0) content.remove_prefix(written);
  // The data must reach the disk before the rename, or a crash could leave the final name on
  // incomplete content.
  const bool whole =
      written >= 0 && fsync(file) == 0 && rename(temporary.c_str(), path.c_str()) == 0;
  // Closing and removing below may overwrite errno.
  const int cause = errno;
  if (file >= 0) close(file);
  if (whole) return;
  Remove(temporary);
  throw std::system_error(cause, std::generic_category(), "cannot write " + path);
}

void Remove(const std::string& path) { unlink(path.c_str()); }

// Compares whole path parts, so a/../b is refused and a..b is accepted. A NUL is refused because
// system calls would end the name there.
bool StaysInside(std::string_view name) {
  if (name.empty() || name.front() == '/' || name.find('\0') != std::string_view::npos)
    return false;
  const fs::path path(name);
  return std::none_of(path.begin(), path.end(), [](const fs::path& part) { return part == ".."; });
}

std::vector<std::string> List(const std::string& folder) {
  std::vector<std::string> names;
  std::error_code missing;
  // A folder that cannot be opened yields an end iterator and thus an empty list.
  for (const auto& entry : fs::recursive_directory_iterator(folder, missing))
    if (entry.is_regular_file()) names.push_back(entry.path().lexically_relative(folder));
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace platform::Files
