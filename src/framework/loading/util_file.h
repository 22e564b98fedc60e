#pragma once

#include <optional>
#include <string>

#include "engine/draw/sprite.h"

/// The folder of files that were downloaded for this version of the game. Names come from a
/// server, so one that is empty, absolute or has a ".." part names no file.
namespace Util::File {

/// Empty for a name that is refused.
std::string GetPath(const std::string& s_file);
bool IsExistsByLoc(const std::string& s_file);
std::string ReadLocalText(const std::string& s_file);
std::optional<std::string> ReadFile(const std::string& s_file);
/// Whole or not at all. Throws on a refused name and when it cannot write.
void WriteFile(const std::string& s_file, const std::string& s_body);
engine::Bitmap ReadLocalTexture2D(const std::string& s_file);
engine::Sprite ReadLocalSprite(const std::string& s_file);
inline void WriteLocalText(const std::string&, const std::string&) {}
inline void ReadLocalPrefab() {}

}  // namespace Util::File
