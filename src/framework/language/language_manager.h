#pragma once

#include <map>

#include "framework/prelude.h"
#include "platform/ordered_map.h"

namespace engine {
class Font;
}

namespace Language {

/// A language that can be chosen. Its name is a device-language name and names its key table.
struct ConfigurationData {
  int index = 0;
  std::string name;
  std::string describe;
  RECORD(ConfigurationData, index, name, describe)
};

/// One row of a key table; -1 keeps the text's own size or font.
struct LanguageData {
  std::string value;
  int fontSize = -1;
  int fontIndex = -1;
  RECORD(LanguageData, value, fontSize, fontIndex)
};

class FontManager {
 public:
  FontManager();
  Font* GetFont(int index) const;

 private:
  std::vector<Font*> fonts;
};

/// The languages on offer, the key table of the present one and who wants to hear of a change.
class LanguageManager {
 public:
  static LanguageManager& Instance();
  /// Starts over with a new manager, which has none of the handlers.
  static void Clear();

  const std::string& Language() const { return _curLanguage; }
  /// An unlisted name gives English. The choice is not stored.
  void SetLanguage(std::string value);
  const OrderedMap<std::string, ConfigurationData>& Cfgs() const { return cfgs; }

  const LanguageData* GetLanguageDataByKey(const std::string& key) const;
  /// The path of the key's template; empty without one.
  std::string GetPrefab(const std::string& key) const;
  /// Returns the number by which the handler is removed. An owned one goes with its owner.
  int AddEventHandler(Action<> handler) { return _handler.Add(std::move(handler)); }
  void RemoveEventHandler(int handler) { _handler.Remove(handler); }

  std::vector<std::string> GetLanguagesName() const;
  std::vector<std::string> GetLanguagesDescribe() const;
  std::vector<std::string> GetLanguageDataKeys() const;

  FontManager font;

 private:
  void Load();

  std::string _curLanguage;
  Event<> _handler;
  OrderedMap<std::string, ConfigurationData> cfgs;
  std::map<std::string, LanguageData> languagesData;
};

}  // namespace Language
