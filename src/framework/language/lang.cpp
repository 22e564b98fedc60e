/*
 * Looks up texts, pictures and skeleton templates for the present language, which is held in l
 * and, as the column and folder name, in langString. SetL changes both and refreshes the LangTag
 * components, which list themselves in langTags from start to destruction. A lookup can change the
 * language too, because Get calls SetL when a row lacks the present one.
 */
#include "framework/language/lang.h"

#include <map>

#include "engine/draw/image.h"
#include "engine/draw/text.h"
#include "engine/scene/register.h"
#include "engine/scene/template.h"
#include "framework/loading/load_mgr.h"
#include "framework/util/string_extend.h"

namespace {

const std::string PATH = "Json/cf_lang";

using Row = std::map<std::string, std::string>;

/// Read on the first Get.
const std::map<int, Row>& Table() {
  static const std::map<int, Row> cf_langDic = [] {
    std::map<int, Row> table;
    // std::move only casts here: the id is read before the assignment empties the row. A later row
    // with the same id replaces the earlier one, and a file that gives no rows leaves an empty
    // table.
    for (Row& row : LoadMgr::LoadPackagedJson<std::vector<Row>>(PATH).value_or(std::vector<Row>()))
      Guarded(PATH, [&] { table[StringExtend::ParseInt(row["id"])] = std::move(row); });
    return table;
  }();
  return cf_langDic;
}

/// The present language's copy of a resource, or else the English one. `missed` is logged for
/// each copy that is not there; with `onlyFirst`, for the present language's alone.
template <class Found>
auto InLanguage(const std::string& folder, const std::string& fileName, const std::string& current,
                const std::string& fallback, const std::string& missed, bool onlyFirst, Found find)
    -> decltype(find("")) {
  // For a picture "title" in Chinese this tries "_LangImages/Chinese/title", then
  // "_LangImages/English/title".
  if (auto found = find(folder + current + "/" + fileName)) return found;
  Log::Error(missed + fileName);
  auto found = find(folder + fallback + "/" + fileName);
  if (!found && !onlyFirst) Log::Error(missed + fileName);
  return found;
}

}  // namespace

void Lang::SetL(DeviceLanguage value) {
  // Compares the argument before it is mapped, so a second ChineseSimplified refreshes the tags
  // again. l starts as neither English nor Chinese, which lets the first SetL(English) through to
  // fill langString.
  if (value == l) return;
  const bool chinese =
      value == DeviceLanguage::ChineseSimplified || value == DeviceLanguage::ChineseTraditional;
  l = chinese ? DeviceLanguage::Chinese : DeviceLanguage::English;
  langString = platform::EnumName(l);
  UpdateLangItem();
}

void Lang::UpdateLangItem() {
  // Loops over a copy, since a refresh that adds or removes tags would otherwise invalidate the
  // loop. Tags that are gone are skipped.
  for (const Ref<LangTag>& tag : std::vector(langTags))
    if (tag) tag->Init();
}

std::string Lang::Get(int id) {
  const auto row = Table().find(id);
  if (row == Table().end()) return "CFG NO ID:" + std::to_string(id);
  // The switch refreshes every tag, and those call Get again. This ends, because SetL(English)
  // returns at once when English is present; a row without English then gives an empty text.
  if (!row->second.contains(langString)) SetL(DeviceLanguage::English);
  const auto text = row->second.find(langString);
  return text == row->second.end() ? "" : text->second;
}

Sprite Lang::GetLangImage(const std::string& fileName, bool force) {
  if (l == DeviceLanguage::English && !force) return {};
  return InLanguage("_LangImages/", fileName, langString, langStringDefault,
                    "Lang GetLangImage is null,", true,
                    [](const std::string& path) { return Sprite::Find(path); });
}

std::unique_ptr<Node> Lang::GetLangSkeleton(const std::string& fileName) {
  return InLanguage("_LangSkeletons/", fileName, langString, langStringDefault,
                    "Lang GetLangSkeleton is null,", false, [](const std::string& path) {
                      return HasTemplate(path) ? BuildTemplate(path) : nullptr;
                    });
}

std::string Lang::GetStringLang(const std::string& strLang) {
  // Holds the first English text while the search goes on, as the present language may come later
  // in the list. Parts without "=" are skipped.
  std::optional<std::string> fallback;
  for (const std::string_view part : StringExtend::Split(strLang, '|')) {
    const std::vector<std::string_view> pieces = StringExtend::Split(part, '=');
    if (pieces.size() < 2) continue;
    if (pieces[0] == langString) return std::string(pieces[1]);
    if (pieces[0] == langStringDefault && !fallback) fallback = pieces[1];
  }
  if (fallback) return *fallback;
  std::string message = "GetStringLang: no cfg:" + strLang;
  Log::Error(message);
  // The message doubles as the result, so a text without a usable translation shows up on screen
  // as well as in the log.
  return message;
}

void LangTag::OnStart() {
  Lang::langTags.emplace_back(*this);
  myText = node().Get<Text>();
  image = node().Get<Image>();
  // Must come before Init, which overwrites the sprite; otherwise a translated picture would be
  // taken for the authored one.
  if (image) authored = image->sprite;
  Init();
}

void LangTag::OnDestroy() {
  std::erase_if(Lang::langTags, [this](const Ref<LangTag>& tag) { return tag.get() == this; });
}

void LangTag::Init() {
  // Image and RawImage share the path below and differ only in the error they record. A picture
  // without a translation keeps the authored sprite.
  if (tp == TagType::Text) {
    if (!myText) return RecordError("LangTag myText is null");
    myText->text = Lang::Get(id);
    return;
  }
  if (!image)
    return RecordError(tp == TagType::Image ? "LangTag image is null" : "LangTag rawImage is null");
  // Always by the authored name, so that the English picture comes back with English.
  const Sprite translated = authored ? Lang::GetLangImage(authored.data().name) : Sprite();
  image->sprite = translated ? translated : authored;
}

REGISTER_COMPONENT(LangTag, Component, id, tp);
