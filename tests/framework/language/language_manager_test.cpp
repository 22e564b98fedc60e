/*
 * Covers the language manager with its tables and change handlers, the texts filled by key, and
 * the older Lang lookup. Tests steer the manager through the stored choice, SetLanguage or
 * downloaded files written by Download(). Stored values and files are read when the manager
 * starts, so a test that changes them calls Clear() afterwards. Lang keeps a language that can be
 * set by itself through SetL.
 */
#include "framework/language/language_manager.h"

#include "engine/draw/text.h"
#include "framework/language/lang.h"
#include "framework/language/language_extend.h"
#include "framework/loading/storage_mgr.h"
#include "framework/loading/util_file.h"
#include "support/game_test.h"

namespace {

using Language::LanguageManager;

class Languages : public GameTest {
 protected:
  // Fetches the instance anew for each use, so that no reference is held across a Clear().
  static LanguageManager& Manager() { return LanguageManager::Instance(); }
  /// Replaces the packaged list and the English table with downloaded ones, and starts over.
  static void Download(const std::string& list, const std::string& english = "") {
    Util::File::WriteFile("Language/Jsons/LanguageConfig.json", list);
    if (!english.empty()) Util::File::WriteFile("Language/Jsons/English.json", english);
    // This comes after the writes, because the next use of the manager reads the files again.
    LanguageManager::Clear();
  }
};

TEST_F(Languages, TheStoredChoiceOrElseTheDefault) {
  EXPECT_EQ(Manager().Language(), "English") << "the tests' device language is not listed";
  StorageMgr::SetString("LanguageIdentify", "ChineseSimplified");
  LanguageManager::Clear();
  EXPECT_EQ(Manager().Language(), "ChineseSimplified");
  EXPECT_EQ(LanguageExtend::Localized("Ok"), "好的");
  EXPECT_TRUE(Lang::IsNowChinese()) << "the older table follows";

  StorageMgr::DelKey("LanguageIdentify");
  // The stored choice is gone and the new list has no Default, so the manager falls back to
  // English although the list does not name it.
  Download(R"({"a": {"name": "ChineseSimplified"}})");
  EXPECT_EQ(Manager().Language(), "English") << "without a Default member";
}

TEST_F(Languages, HandlersHearRealChangesOnly) {
  int changes = 0;
  Manager().AddEventHandler([&] { ++changes; });
  Manager().SetLanguage("English");
  EXPECT_EQ(changes, 0);
  // The language was English already, yet the unlisted name still counts as a change, unlike
  // setting English by its own name.
  Manager().SetLanguage("Klingon");
  EXPECT_EQ(Manager().Language(), "English");
  EXPECT_EQ(changes, 1) << "an unlisted name reloads English";
  Manager().SetLanguage("ChineseSimplified");
  EXPECT_EQ(changes, 2);
  EXPECT_EQ(Manager().GetLanguagesName(),
            std::vector<std::string>({"English", "ChineseSimplified"}));
}

TEST_F(Languages, RowsAreUnescapedAndFormatted) {
  Download(R"({"Default": {"name": "English"}})",
           R"({"Lines": {"value": "a\\nb\\u3000c"},
               "Count": {"value": "x{0}", "fontSize": 40, "fontIndex": 0},
               "Broken": {"value": "x{1}"}})");
  EXPECT_EQ(Manager().GetLanguageDataByKey("Lines")->value, "a\nb\u3000c");
  Boot();
  Node& node = Build(R"({"Text": {"size": 30}})");
  Ref<Text> text = node.Get<Text>();
  LanguageExtend::SetLKey(text, "Count");
  EXPECT_EQ(text->text, "x{0}") << "without arguments nothing is filled in";
  LanguageExtend::SetLKey(text, "Count", {12});
  EXPECT_EQ(text->text, "x12");
  // The row's font size of 40 replaces the 30 the node was built with.
  EXPECT_EQ(text->size, 40);
  EXPECT_EQ(text->font, Manager().font.GetFont(0));
  LanguageExtend::SetLKey(text, "Broken", {12});
  EXPECT_EQ(text->text, "x{1}") << "a wrong placeholder shows the text as it is";
  EXPECT_EQ(TakeErrors(), std::vector<std::string>({"wrong placeholder in \"x{1}\""}));
  // A missing key leaves the text of the previous call in place and records an error.
  LanguageExtend::SetLKey(text, "Missing");
  EXPECT_EQ(text->text, "x{1}");
  EXPECT_EQ(TakeErrors(), std::vector<std::string>({"missing language key Missing"}));
}

TEST_F(Languages, InlineTranslationsAndTheOlderTable) {
  // French has no table here, so the choice ends up as English.
  Lang::SetL(DeviceLanguage::French);
  EXPECT_EQ(Lang::L(), DeviceLanguage::English);
  const std::string both = "English=Hello|Chinese=你好";
  EXPECT_EQ(Lang::GetStringLang(both), "Hello");
  Lang::SetL(DeviceLanguage::ChineseTraditional);
  EXPECT_EQ(Lang::GetStringLang(both), "你好");
  // The value ends at the second equals sign, so the rest is dropped.
  EXPECT_EQ(Lang::GetStringLang("Chinese=你好=!"), "你好");
  Lang::SetL(DeviceLanguage::English);
  EXPECT_EQ(Lang::GetStringLang("Chinese=你好"), "GetStringLang: no cfg:Chinese=你好");
  EXPECT_FALSE(Lang::GetLangImage("Kit/button")) << "English pictures are the authored ones";
  EXPECT_EQ(Lang::Get(999999), "CFG NO ID:999999");
}

TEST_F(Languages, AMissingSkeletonIsLoggedForEachLanguageTried) {
  Lang::SetL(DeviceLanguage::ChineseSimplified);
  const auto misses = [] {
    return std::ranges::count_if(Log::Recent(), [](const std::string& line) {
      return line == "Lang GetLangSkeleton is null,nothing";
    });
  };
  // The log may already hold such lines, so the test compares counts instead of expecting exactly
  // two.
  const auto before = misses();
  EXPECT_EQ(Lang::GetLangSkeleton("nothing"), nullptr);
  EXPECT_EQ(misses() - before, 2) << "the Chinese and then the English one";
}

}  // namespace
