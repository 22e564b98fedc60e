/*
 * Applies language data to texts and images, either by an explicit key or by the key of the
 * LanguageBase on the same node. The setters find their data through Require, which records a
 * missing key, and then leave the target as it was. Texts with arguments pass through Format.
 */
#include "framework/language/language_extend.h"

#include "engine/draw/image.h"
#include "engine/draw/text.h"
#include "framework/language/language_base.h"
#include "framework/language/language_manager.h"

namespace LanguageExtend {
namespace {

using Language::LanguageBase;
using Language::LanguageData;
using Language::LanguageManager;

const LanguageData* Require(const std::string& key) {
  const LanguageData* data = LanguageManager::Instance().GetLanguageDataByKey(key);
  if (!data) RecordError("missing language key " + key);
  return data;
}

std::string Filled(const LanguageData& data, const FormatArgs& param) {
  // Without arguments the value skips Format, so placeholders and doubled braces appear exactly as
  // written.
  return param.empty() ? data.value : Format(data.value, param);
}

void _SetLanguageText(Text& text, const LanguageData& data, const FormatArgs& param) {
  text.text = Filled(data, param);
  // -1 keeps the text's own size or font. Other sizes are held to 1 to 300, so 0 becomes 1.
  if (data.fontSize != -1) text.size = static_cast<float>(std::clamp(data.fontSize, 1, 300));
  if (data.fontIndex != -1) text.font = LanguageManager::Instance().font.GetFont(data.fontIndex);
}

}  // namespace

void SetLKey(const Ref<Text>& text, const std::string& key, const FormatArgs& param) {
  if (const LanguageData* data = Require(key)) _SetLanguageText(*text, *data, param);
}

// LanguageText refills through here without arguments, so a text with placeholders needs its own
// function from SetLEvent to fill them again after a language change.
void SetLBy(const Ref<Text>& text, const FormatArgs& param) {
  const auto* base = text->node().Get<LanguageBase>();
  if (base && !base->key.empty()) SetLKey(text, base->key, param);
}

void SetLBy(Image& image) {
  const auto* base = image.node().Get<LanguageBase>();
  const LanguageData* data = base && !base->key.empty() ? Require(base->key) : nullptr;
  if (!data) return;
  image.sprite = Sprite::Load("Language/Picture/" + data->value);
  // Follows the sprite, because the native size is taken from the picture now set.
  image.SetNativeSize();
}

void SetLBaseKey(const Ref<Text>& text, const std::string& key) {
  // Stores the key only; the text changes with the next SetLBy or language change.
  if (auto* base = text->node().Get<LanguageBase>()) base->key = key;
}

void SetLEvent(const Ref<Text>& text, Action<> callback) {
  // Does not run the callback now; ExecuteLEvent does that.
  if (auto* base = text->node().Get<LanguageBase>()) base->SetEventFunc(std::move(callback));
}

// Needs a function set before, by OnCreate or SetLEvent.
void ExecuteLEvent(const Ref<Text>& text) {
  if (auto* base = text->node().Get<LanguageBase>()) base->ExecuteEventFunc();
}

std::string Localized(const std::string& key, const FormatArgs& param) {
  const LanguageData* data = Require(key);
  return data ? Filled(*data, param) : "";
}

std::string TextOrKey(const std::string& msg) {
  const LanguageData* data = LanguageManager::Instance().GetLanguageDataByKey(msg);
  // Only a text that begins with "Language" is taken for a mistyped key and recorded; "Hello"
  // comes back unchanged and without an error.
  if (!data && msg.starts_with("Language")) RecordError("missing language key " + msg);
  return data ? data->value : msg;
}

}  // namespace LanguageExtend
