/*
 * Checks how ScoreStarProgress turns a score into stars, bar fill and text. The fixture publishes
 * its own LevelData through Global::pLevel, so a test changes root.score and calls Init to get new
 * thresholds. ModifyScore and SetScore move the score that GetStarCount judges, while UpdateScore
 * moves the one on display.
 */
#include "board/hud/score_star_progress.h"

#include "board/level_mgr/level_mgr.h"
#include "engine/draw/image.h"
#include "engine/draw/text.h"
#include "framework/global.h"
#include "support/game_test.h"

namespace {

class Score : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    Boot();
    root.score = 100;
    levels.pRootLv = &root;
    Global::pLevel = &levels;
    Node& node = Build(R"({"size": [700, 80], "ScoreStarProgress": {"imgProgress": "Bar",
        "tfContent": "Bar", "ttSocre": "Value", "ttComboScore": "Combo",
        "tfStars": ["Star1", "Star2", "Star3"]},
        "children": {
          "Bar": {"size": [600, 30], "Image": {"solid": true},
                  "children": {"ImgStarBg1": {"anchor": "left"}, "ImgStarBg2": {"anchor": "left"},
                    "Star1": {"anchor": "left", "active": false},
                    "Star2": {"anchor": "left", "active": false},
                    "Star3": {"anchor": "right", "active": false}}},
          "Value": {"Text": {}, "Language.LanguageText": {"key": "BoardScore"}},
          "Combo": {"active": false, "Text": {}}}})");
    score = node.Get<ScoreStarProgress>();
    bar = node.At("Bar");
    Step();
  }
  void TearDown() override {
    // The LevelMgr is a member of this fixture and dies with it, so the global must not keep its
    // address.
    Global::pLevel = nullptr;
    GameTest::TearDown();
  }
  bool Shown(const char* star) { return bar->At(star).active(); }

  LevelData root;
  LevelMgr levels;
  Ref<ScoreStarProgress> score;
  Ref<Node> bar;
};

TEST_F(Score, PlacesTheStarsAlongTheBarAndLightsThemAsTheShownScoreGrows) {
  score->Init();
  // Twice the level score fills the bar: 100 of 200 on a width of 600 is 300, and 150 of 200 is
  // 450, with an offset of 20, or 20.5 for the stars.
  EXPECT_FLOAT_EQ(bar->At("Star1").anchoredPosition.x, 320.5f);
  EXPECT_FLOAT_EQ(bar->At("Star2").anchoredPosition.x, 470.5f);
  EXPECT_FLOAT_EQ(bar->At("ImgStarBg1").anchoredPosition.x, 320);
  EXPECT_FLOAT_EQ(bar->At("ImgStarBg2").anchoredPosition.x, 470);
  EXPECT_EQ(TextAt("Value"), "Score 0");

  EXPECT_EQ(score->ModifyScore(120), 0);
  EXPECT_EQ(score->GetStarCount(), 1);
  EXPECT_FALSE(Shown("Star1")) << "the display waits for the flying stars";
  score->UpdateScore(100, false);
  EXPECT_TRUE(Shown("Star1"));
  EXPECT_FALSE(Shown("Star2"));
  EXPECT_FLOAT_EQ(bar->Get<Image>()->fillAmount, 0.5f);
  score->UpdateScore();
  EXPECT_EQ(TextAt("Value"), "Score 120");

  // The amount adds to the shown 120, and 210 is past the 200 of the third star.
  score->UpdateScore(90, true);
  EXPECT_TRUE(Shown("Star3"));
  EXPECT_EQ(TextAt("Combo"), "+90");
  Wait(0.6);
  EXPECT_EQ(TextAt("Combo"), "") << "the bonus pops up and goes";
  EXPECT_FLOAT_EQ(bar->Get<Image>()->fillAmount, 1);
}

TEST_F(Score, RoundsThresholdsDownAndCopesWithALevelScoreOfZero) {
  // Thresholds become 7, 10 (10.5 rounded down) and 14.
  root.score = 7;
  score->Init();
  score->SetScore(9);
  EXPECT_EQ(score->GetStarCount(), 1);
  score->SetScore(10);
  EXPECT_EQ(score->GetStarCount(), 2);
  score->SetScore(14);
  EXPECT_EQ(score->GetStarCount(), 3);

  // Init also drops the 14 scored above; with thresholds of 0, a score of 0 already earns three
  // stars.
  root.score = 0;
  score->Init();
  EXPECT_EQ(score->GetScore(), 0);
  EXPECT_EQ(score->GetStarCount(), 3);
  EXPECT_FLOAT_EQ(bar->At("Star1").anchoredPosition.x, 20.5f);
}

}  // namespace
