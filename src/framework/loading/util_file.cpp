/*
 * Maps a downloaded file's name to a path in a folder of its own for each game version; the reads
 * and the write below all go through GetPath.
 */
#include "framework/loading/util_file.h"

#include "framework/prelude.h"
#include "platform/device.h"
#include "platform/facts.h"
#include "platform/files.h"

namespace Util::File {

std::string GetPath(const std::string& s_file) {
  if (!Files::StaysInside(s_file)) return "";
  // Version "1.2" and name "a/b.json" give "1.2/a/b.json" under the data folder, so another
  // version's downloads are not found.
  return Device::Get().dataDir() + "/" + Facts::Version() + "/" + s_file;
}

bool IsExistsByLoc(const std::string& s_file) { return Files::Exists(GetPath(s_file)); }
std::string ReadLocalText(const std::string& s_file) { return ReadFile(s_file).value_or(""); }
std::optional<std::string> ReadFile(const std::string& s_file) {
  return Files::Read(GetPath(s_file));
}

void WriteFile(const std::string& s_file, const std::string& s_body) {
  const std::string path = GetPath(s_file);
  // A refused name has to stop here, before the empty path reaches the write.
  if (path.empty()) throw std::invalid_argument("refused file name " + s_file);
  Files::Write(path, s_body);
}

Bitmap ReadLocalTexture2D(const std::string& s_file) { return Bitmap::Load(GetPath(s_file)); }
Sprite ReadLocalSprite(const std::string& s_file) {
  return Sprite::FromBitmap(ReadLocalTexture2D(s_file));
}

}  // namespace Util::File
