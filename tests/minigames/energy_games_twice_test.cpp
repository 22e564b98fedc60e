// Each energy game twice in one run from its park tile: once left through the quit dialog, once
// played to its own end (or left again, for the game that has no clock). Each round costs one
// energy and pays the result it shows exactly once, and each leaves no tween of its own behind.

#include "data/db.h"
#include "data/models/user.h"
#include "data/wallet/prop_mng.h"
#include "engine/motion/tween.h"
#include "framework/global.h"
#include "framework/scenes/scene_mgr.h"
#include "support/game_test.h"

namespace {

struct EnergyGame {
  std::string tile;
  std::string screen;
  std::string result;  ///< the dialog that ends it
  /// It ends by itself, by its clock or its path; the other ends only by quitting.
  bool endsItself = false;
};

void PrintTo(const EnergyGame& game, std::ostream* out) { *out << game.tile; }

class EnergyGameTwice : public GameTest, public testing::WithParamInterface<EnergyGame> {
 protected:
  /// Tweens but the park's own refill countdown.
  int Tweens() {
    return driver.Execute("stats")["tweens"].AsInt() -
           static_cast<int>(Tween::WithId("ResurgenceTimer").size());
  }

  /// The gold that the result dialog shows.
  int Shown() {
    std::string text = TextAt("Gold/Value");
    if (!text.empty() && text[0] == '+') text.erase(0, 1);
    return std::stoi(text);
  }

  /// Waits for the result dialog, checks that a back key neither pays nor ends again, and claims.
  void Finish(int gold) {
    const EnergyGame& game = GetParam();
    // A clock runs out within three minutes; a chain reaches the end of its path sooner.
    for (int i = 0; i < 200 && !testing::Value(Dialogs(), testing::Contains(game.result)); ++i)
      Wait(1);
    ASSERT_THAT(Dialogs(), testing::Contains(game.result));
    const int shown = Shown();
    EXPECT_EQ(Global::pProp->money(), gold + shown) << "paid as the result shows";
    Back();
    Wait(1);
    EXPECT_THAT(Dialogs(), testing::ElementsAre(game.result)) << "one result, however it ended";
    Tap("Claim");
    Wait(5);
    ASSERT_EQ(SceneMgr::sCurSceneName, "AmusementParkScene");
    EXPECT_EQ(Global::pProp->money(), gold + shown) << "and paid once";
  }

  void Enter() {
    Tap(GetParam().tile + "/Start");
    Wait(1.5);
    ASSERT_EQ(SceneMgr::sCurSceneName, GetParam().screen);
  }
};

TEST_P(EnergyGameTwice, EachRoundPaysOnceAndLeavesNothingBehind) {
  LaunchToMenu();
  DB::User->SetPhysical(5);
  SceneMgr::LoadScene("AmusementParkScene");
  Wait(1);
  const int tweens = Tweens();

  Enter();
  Wait(2);
  int gold = Global::pProp->money();
  Tap("Top/Close");
  Wait(0.5);
  Tap("Yes");
  Wait(1.5);
  Finish(gold);
  EXPECT_EQ(DB::User->Physical(), 4);
  EXPECT_EQ(Tweens(), tweens) << "the game's tweens went with it";

  Enter();
  gold = Global::pProp->money();
  if (!GetParam().endsItself) {
    Tap("Top/Close");
    Wait(0.5);
    Tap("Yes");
    Wait(1.5);
  }
  Finish(gold);
  EXPECT_EQ(DB::User->Physical(), 3);
  EXPECT_EQ(Tweens(), tweens);
}

INSTANTIATE_TEST_SUITE_P(
    Park, EnergyGameTwice,
    testing::Values(EnergyGame{"Vesk", "GameVeskScene", "ParkGameRewardDialog", true},
                    EnergyGame{"FindSame", "GameFindSameScene", "ParkGameRewardDialog", true},
                    EnergyGame{"Klotski", "GameKlotskiScene", "ParkGameRewardDialog", true},
                    EnergyGame{"WoodBlock", "GameWoodBlockScene", "SettlementWoodBlockDialog"}),
    [](const testing::TestParamInfo<EnergyGame>& info) { return info.param.tile; });

}  // namespace
