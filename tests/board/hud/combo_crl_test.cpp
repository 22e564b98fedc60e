/*
 * Runs a combo counter on a small node and checks its label, its bonus points and its reset. Each
 * counted link reports its bonus through one callback at once and through a second one when the
 * star has flown, so the tests let time pass between the two checks.
 */
#include "board/hud/combo_crl.h"

#include "engine/draw/text.h"
#include "framework/language/language_manager.h"
#include "support/game_test.h"

namespace {

using testing::ElementsAre;

class Combos : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    Boot();
    Node& node = Build(R"({"ComboCrl": {"tfCombo": "Label", "textCombo": "Label",
        "tfStarS": "From", "tfStarE": "To", "pCellAni": "Star"},
        "children": {"Label": {"active": false, "Text": {},
                               "Language.LanguageText": {"key": "BoardCombo"}},
          "From": {"pos": [-200, 0]}, "To": {"pos": [200, 300]},
          "Star": {"active": false, "Animator": {"clips": {"combo-star-01": {"length": 0.1},
                     "combo-star-02": {"length": 0.1}, "combo-star-03": {"length": 0.2}}},
                   "AnimatorControl": {}}}})");
    combo = node.Get<ComboCrl>();
    // The two callbacks fill separate lists, so a test can tell a bonus that was granted from one
    // that is already on display.
    combo->func_modify_socre = [this](int n) { added.push_back(n); };
    combo->func_update_socre = [this](int n) { shown.push_back(n); };
    combo->Init();
    Step();
  }

  Ref<ComboCrl> combo;
  std::vector<int> added;
  std::vector<int> shown;
};

TEST_F(Combos, CountFromTheSecondLinkAndCapTheBonusAtTen) {
  combo->Combo();
  EXPECT_EQ(TextAt("Label"), "") << "the first link of a chain is no combo";
  combo->Combo();
  EXPECT_EQ(TextAt("Label"), "COMBO x1");
  EXPECT_THAT(added, ElementsAre(1));
  EXPECT_TRUE(shown.empty()) << "the bonus shows when its star arrives";
  Wait(1.2);
  EXPECT_THAT(shown, ElementsAre(1));

  // Links 3 to 12 bring the count to 11, since the first link is not counted. The label goes on to
  // x11 while the bonus stops at 10.
  for (int link = 3; link <= 12; ++link) combo->Combo();
  EXPECT_EQ(TextAt("Label"), "COMBO x11");
  EXPECT_EQ(added.back(), 10);
  Wait(1.5);
  // Eleven counted links send eleven stars, and calls in quick succession must not swallow any of
  // them.
  EXPECT_EQ(shown.size(), 11u);

  combo->Init();
  combo->Combo();
  EXPECT_EQ(combo->comboNum, 0) << "a reset chain starts again";
  EXPECT_EQ(added.size(), 11u);
}

// The label must be redrawn by the language change itself, before another link comes, and keep its
// count: four links read x3.
TEST_F(Combos, ACountThatIsUpTurnsToTheNewLanguageWithItsNumber) {
  for (int link = 1; link <= 4; ++link) combo->Combo();
  Language::LanguageManager::Instance().SetLanguage("ChineseSimplified");
  EXPECT_EQ(TextAt("Label"), "连击 x3");
  combo->Combo();
  EXPECT_EQ(TextAt("Label"), "连击 x4");
}

}  // namespace
