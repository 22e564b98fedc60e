#pragma once

#include "framework/language/format.h"
#include "framework/prelude.h"

/// Texts by language key. A missing key is recorded as an error and changes nothing.
namespace LanguageExtend {

/// Without `param` the placeholders stay as they are.
void SetLKey(const Ref<Text>& text, const std::string& key, const FormatArgs& param = {});
/// With the key that the node's template gave it.
void SetLBy(const Ref<Text>& text, const FormatArgs& param = {});
void SetLBy(Image& image);
void SetLBaseKey(const Ref<Text>& text, const std::string& key);
/// `callback` then refills the text on a language change.
void SetLEvent(const Ref<Text>& text, Action<> callback);
void ExecuteLEvent(const Ref<Text>& text);

/// The key's text, formatted.
std::string Localized(const std::string& key, const FormatArgs& param = {});
/// For a message that may be a key or may be the text itself.
std::string TextOrKey(const std::string& msg);

}  // namespace LanguageExtend
