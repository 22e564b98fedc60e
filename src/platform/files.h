#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform::Files {

bool Exists(const std::string& path);
std::optional<std::string> Read(const std::string& path);
/// Writes an owner-only file whole or not at all, creating its folders. Throws when it cannot.
void Write(const std::string& path, std::string_view content);
void Remove(const std::string& path);
/// Whether a name from outside stays inside the folder that it is appended to.
bool StaysInside(std::string_view name);
/// The files below a folder, relative to it and sorted.
std::vector<std::string> List(const std::string& folder);

}  // namespace platform::Files
