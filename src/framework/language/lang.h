#pragma once

#include <memory>

#include "engine/draw/sprite.h"
#include "framework/language/device_language.h"
#include "framework/prelude.h"

class LangTag;

/// The older table of texts by number ("Json/cf_lang", packaged only), which knows English and
/// Chinese, and texts that carry their translations inline: "English=Hi|Chinese=你好". It follows
/// the language that LanguageManager sets.
class Lang final {
 public:
  static DeviceLanguage L() { return l; }
  /// Either Chinese variant gives Chinese; everything else, Chinese itself too, English. Refreshes
  /// the tags on screen.
  static void SetL(DeviceLanguage value);
  static void UpdateLangItem();
  /// "CFG NO ID:" and the number for a row that is not there. A row without the present language
  /// switches the whole table to English.
  static std::string Get(int id);
  /// The present language's copy of a picture; none while English is present, unless forced.
  static Sprite GetLangImage(const std::string& fileName, bool force = false);
  static std::string GetStringLang(const std::string& strLang);
  /// A copy of the present language's template, or else the English one; none without either.
  static std::unique_ptr<Node> GetLangSkeleton(const std::string& fileName);
  static bool IsNowChinese() { return l == DeviceLanguage::Chinese; }
  template <platform::NamedEnum T>
  static std::string ConvertEnumToString(T value) {
    return platform::EnumName(value);
  }

 private:
  friend class LangTag;

  static inline DeviceLanguage l = DeviceLanguage::Afrikaans;
  static inline const std::string langStringDefault = "English";
  static inline std::string langString;
  static inline std::vector<Ref<LangTag>> langTags;
};

/// A text or picture of the older table, by its row number.
class LangTag final : public Component {
 public:
  enum class TagType { Text, Image, RawImage };
  NESTED_ENUM_NAMES(TagType, Text, Image, RawImage)

  void Init();

  int id = 0;
  TagType tp = TagType::Text;

 protected:
  void OnStart() override;
  void OnDestroy() override;

 private:
  Ref<engine::Text> myText;
  Ref<engine::Image> image;
  Sprite authored;
};
