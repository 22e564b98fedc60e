/*
 * Loads templates, texts, JSON and sprite atlases by path. Texts and JSON are looked for among the
 * downloaded files first and then in the package, while atlases are read once and kept in a shared
 * map until DeleteAtlas drops them.
 */
#include "framework/loading/load_mgr.h"

#include <map>

#include "engine/scene/template.h"
#include "framework/loading/util_file.h"
#include "platform/device.h"
#include "platform/resources.h"

namespace {

std::map<std::string, std::vector<Sprite>> m_pAtlasDic;

/// Packaged texts are JSON files named without their extension; a name that carries its own, such
/// as the update manifest's, is found as it stands.
std::optional<std::string> PackagedText(const std::string& sFile) {
  const Resources& resources = Device::Get().resources();
  std::optional<std::string> text = resources.Read(sFile + ".json");
  // "a.json" is tried as "a.json.json" first and only then as it stands.
  return text || !sFile.ends_with(".json") ? text : resources.Read(sFile);
}

}  // namespace

Node* LoadMgr::LoadRes(const std::string& sFile, AnyNode parent) {
  if (HasTemplate(sFile)) return &Instantiate(sFile, parent);
  RecordError("missing template " + sFile);
  return nullptr;
}

std::optional<std::string> LoadMgr::LoadText(const std::string& sFile, const std::string& type) {
  std::optional<std::string> downloaded = Util::File::ReadFile(sFile + type);
  return downloaded ? downloaded : PackagedText(sFile);
}

void LoadMgr::ReadJson(const std::string& s_file, const std::function<void(const Json&)>& read) {
  if (const std::optional<std::string> downloaded = Util::File::ReadFile(s_file + ".json")) {
    try {
      const Json json = Json::Parse(*downloaded);
      if (json.IsNull()) throw JsonError("it is null");
      // A JsonError thrown by `read` is caught below too, so `read` may run a second time, on the
      // packaged copy. It must not keep results of a refused first run.
      return read(json);
    } catch (const JsonError& error) {
      Log::Error(fmt::format("The downloaded {} is not used: {}", s_file, error.what()));
    }
  }
  ReadPackagedJson(s_file, read);
}

void LoadMgr::ReadPackagedJson(const std::string& s_file,
                               const std::function<void(const Json&)>& read) {
  if (const std::optional<std::string> text = PackagedText(s_file))
    Guarded(s_file, [&] { read(Json::Parse(*text)); });
}

void LoadMgr::LoadAtlas(const std::string& path) {
  // A folder without sprites is stored as an empty entry, so it is not searched again and still
  // counts in AtlasCount.
  if (!m_pAtlasDic.contains(path)) m_pAtlasDic[path] = Sprite::All(path + "/");
}

Sprite LoadMgr::LoadAtlasSprite(const std::string& path, const std::string& name) {
  LoadAtlas(path);
  // Sprite names include the folder: path "UI" and name "ok" look for "UI/ok".
  const std::string wanted = path + "/" + name;
  for (const Sprite& sprite : m_pAtlasDic[path])
    if (sprite.data().name == wanted) return sprite;
  RecordError("missing sprite " + wanted);
  return {};
}

void LoadMgr::DeleteAtlas(const std::string& path) { m_pAtlasDic.erase(path); }

size_t LoadMgr::AtlasCount() { return m_pAtlasDic.size(); }
