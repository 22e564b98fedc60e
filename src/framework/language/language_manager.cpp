/*
 * Picks the game's language and holds its texts by key. The first call of Instance creates the
 * manager and loads the list of languages, then settles on one name and passes it to SetLanguage,
 * which also serves later changes. SetLanguage swaps the whole key table and then runs the
 * handlers, so the lookups always answer for the present language.
 */
#include "framework/language/language_manager.h"

#include "engine/draw/font.h"
#include "engine/scene/template.h"
#include "framework/language/lang.h"
#include "framework/loading/load_mgr.h"
#include "framework/loading/storage_mgr.h"
#include "platform/facts.h"

namespace Language {
namespace {

const std::string kPath = "Language/Jsons/";
const std::string kFallback = "English";

std::unique_ptr<LanguageManager> g_instance;

void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
  // The search goes on behind the inserted text, so a replacement is not itself searched. `from`
  // must not be empty.
  for (size_t at = 0; (at = text.find(from, at)) != std::string::npos; at += to.size())
    text.replace(at, from.size(), to);
}

}  // namespace

FontManager::FontManager() : fonts{Font::Find("Fonts/PuHuiTi-Bold-new")} {}

Font* FontManager::GetFont(int index) const {
  if (index >= 0 && index < std::ssize(fonts)) return fonts[index];
  Log::Error(fmt::format("没有找到下标为{}的字体！", index));
  return nullptr;
}

LanguageManager& LanguageManager::Instance() {
  if (!g_instance) {
    g_instance = std::make_unique<LanguageManager>();
    // The instance is stored before it loads, so a call to Instance during the load gets this
    // manager and does not start another.
    g_instance->Load();
  }
  return *g_instance;
}

void LanguageManager::Clear() {
  // References and row pointers taken from the old manager are invalid from here on.
  g_instance.reset();
  Instance();
}

void LanguageManager::Load() {
  using List = OrderedMap<std::string, ConfigurationData>;
  const List list = LoadMgr::LoadJson<List>(kPath + "LanguageConfig").value_or(List());
  // Keyed by the row's name, not by its key in the file. When two rows share a name, the later one
  // stays.
  for (const auto& [key, row] : list) cfgs[row.name] = row;

  std::string name = StorageMgr::GetString("LanguageIdentify");
  // A stored name wins, then the device's language if listed, then the "Default" row, then
  // English. With nothing stored, a device set to an unlisted French and a Default row named
  // German, the result is German.
  if (name.empty() && !cfgs.contains(name = Facts::SystemLanguage())) {
    const ConfigurationData* standard = list.Find("Default");
    if (!standard) Log::Info("语言种类配置文件中，没有Default标识!");
    name = standard ? standard->name : kFallback;
  }
  SetLanguage(name);
}

void LanguageManager::SetLanguage(std::string value) {
  if (!_curLanguage.empty() && _curLanguage == value) return;
  // The exchange hands the refused name to the message and leaves English in `value`.
  if (!cfgs.contains(value)) Log::Error("不支持该语言" + std::exchange(value, kFallback));
  _curLanguage = value;
  Lang::SetL(platform::ParseEnum<DeviceLanguage>(value).value_or(DeviceLanguage::Unknown));

  using Table = decltype(languagesData);
  // A table that cannot be loaded leaves an empty one, not the former language's rows. Pointers
  // from GetLanguageDataByKey do not survive this assignment.
  languagesData = LoadMgr::LoadJson<Table>(kPath + value).value_or(Table());
  for (auto& [key, row] : languagesData) {
    // The table may hold these escapes as plain characters: a backslash and an n, two characters,
    // become one line break.
    ReplaceAll(row.value, "\\u3000", "\u3000");
    ReplaceAll(row.value, "\\n", "\n");
  }
  // Last, so that handlers already read the new table.
  _handler();
}

const LanguageData* LanguageManager::GetLanguageDataByKey(const std::string& key) const {
  const auto found = languagesData.find(key);
  return found == languagesData.end() ? nullptr : &found->second;
}

std::string LanguageManager::GetPrefab(const std::string& key) const {
  const LanguageData* row = GetLanguageDataByKey(key);
  if (!row) return "";
  if (std::string path = "Language/Prefab/" + row->value; HasTemplate(path)) return path;
  Log::Error("没有找到预制体" + row->value);
  return "";
}

// Same order as GetLanguagesDescribe, so one index fits both lists.
std::vector<std::string> LanguageManager::GetLanguagesName() const {
  std::vector<std::string> names;
  for (const auto& [name, row] : cfgs) names.push_back(name);
  return names;
}

std::vector<std::string> LanguageManager::GetLanguagesDescribe() const {
  std::vector<std::string> labels;
  for (const auto& [name, row] : cfgs) labels.push_back(row.describe);
  return labels;
}

std::vector<std::string> LanguageManager::GetLanguageDataKeys() const {
  std::vector<std::string> keys;
  for (const auto& [key, row] : languagesData) keys.push_back(key);
  return keys;
}

}  // namespace Language
