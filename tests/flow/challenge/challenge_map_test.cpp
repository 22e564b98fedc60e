/*
 * Checks the challenge maps, from the plain map state up to the screens a player taps through.
 * MapStateOf turns the number of cleared levels into the state of nodes, chest and arrow. The
 * screen tests then launch the game on a fixed date and drive the one shared manager,
 * Global::pChallenge, through the map, its chest, the way into hell and the boards, reading the
 * outcome from the stores, the wallet and the open dialogs. One test holds the config tables
 * against the real map, and the last covers the notice that the maps have opened.
 */
#include <algorithm>

#include "board/game/game_scene_base.h"
#include "board/levels/level_config.h"
#include "data/config/const_tables.h"
#include "data/config/data_cfg.h"
#include "data/db.h"
#include "data/models/achievements.h"
#include "data/models/challenge.h"
#include "data/storage.h"
#include "data/wallet/prop_mng.h"
#include "engine/draw/image.h"
#include "engine/draw/sprite.h"
#include "flow/challenge/challenge_mgr.h"
#include "flow/challenge/challenge_scene.h"
#include "flow/challenge/map_rules.h"
#include "flow/results/results_test.h"
#include "flow/streak/activity_mgr.h"
#include "framework/events/dispatcher_mgr.h"
#include "framework/global.h"
#include "framework/loading/storage_mgr.h"
#include "framework/scenes/scene_mgr.h"
#include "framework/util/string_extend.h"
#include "support/game_test.h"

using Challenge::MapStateOf;
using Challenge::NodeState;
using testing::ElementsAre;
using testing::IsEmpty;
namespace Clock = platform::Clock;
using platform::DateTime;

TEST(ChallengeMapState, FollowsTheClearedLevelsToTheChest) {
  constexpr NodeState L = NodeState::Locked, O = NodeState::Open, C = NodeState::Cleared;
  struct Case {
    int maxLv;
    bool received;
    std::vector<NodeState> nodes;
    NodeState chest;
    int start, end;
  };
  // Start and end are node indexes from 0, with -1 for none. With 2 of 3 cleared they run from the
  // last cleared node, 1, to the open one, 2. The chest opens once all three are cleared, and
  // counts as Cleared only after it has been received.
  for (const Case& c : std::vector<Case>{{0, false, {O, L, L}, L, -1, 0},
                                         {2, false, {C, C, O}, L, 1, 2},
                                         {3, false, {C, C, C}, O, 2, -1},
                                         {3, true, {C, C, C}, C, 2, -1}}) {
    const Challenge::MapState map = MapStateOf(3, c.maxLv, 3, c.received);
    EXPECT_EQ(map.nodes, c.nodes) << c.maxLv;
    EXPECT_EQ(map.chest, c.chest) << c.maxLv;
    EXPECT_EQ(map.start, c.start) << c.maxLv;
    EXPECT_EQ(map.end, c.end) << c.maxLv;
  }
  EXPECT_EQ(Challenge::ParsePoses("(-170,-430)|(150,-270)").size(), 2u);
  // One bad entry empties the whole answer; the good position before it is not kept.
  EXPECT_THAT(Challenge::ParsePoses("(1,2)|three"), IsEmpty()) << "a layout that does not read";
}

/// The whole game on a Monday, with the challenge maps open and announced.
class ChallengeScreens : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    // The date is set before the launch, so that the menu already starts up on that Monday.
    Clock::Set(DateTime(2027, 1, 4, 10, 0, 0));
    LaunchToMenu();
    Storage::SetMaxLevel(14);
    Mgr().SetDialog(true);
  }
  static Challenge::ChallengeMgr& Mgr() { return *Global::pChallenge; }
  /// Whether a finger reaches a button that takes taps, by the end of its path.
  bool Tappable(const std::string& ending) {
    const platform::Json look = driver.Execute("look");
    for (const platform::Json& button : look["buttons"].AsArray())
      if (button["path"].AsString().ends_with(ending)) return true;
    return false;
  }
  void Open() {
    Challenge::OpenMap("Icon");
    Wait(0.3);
  }
  void Board(const std::string& scene, int level) {
    // The flag and the level are set before the scene loads, so that they are in place when the
    // board starts. Levels count from 0: level 0 is the one titled "Challenge 1".
    Global::isChallengeLv = true;
    Mgr().SetCurLv(level);
    SceneMgr::LoadScene(scene, "Challenge");
    Wait(2);
  }
};

TEST_F(ChallengeScreens, AFreshMapTakesTapsAtOnceOnItsFirstLevelOnly) {
  DB::Challenge->SetMaxlv(-3);  // as a damaged store might hold it
  Open();
  EXPECT_EQ(SceneMgr::sCurSceneName, "ChallengeScene");
  // A stored count below 0 has to act as 0: the first node is open and the second locked.
  EXPECT_FALSE(Tappable("Lv2")) << "a locked level";
  EXPECT_TRUE(Tappable("Lv1"));
  Back();
  Wait(0.5);
  EXPECT_EQ(SceneMgr::sCurSceneName, "MainScene");
}

TEST_F(ChallengeScreens, AClearedMapPaysItsChestOnceAndThenOffersHell) {
  // Five cleared levels complete the map, which leaves its chest waiting to be opened.
  Mgr().SetMaxLv(5);
  const int gold = Global::pProp->money();
  Open();
  Back();
  Wait(0.1);
  EXPECT_EQ(SceneMgr::sCurSceneName, "ChallengeScene") << "locked while the chest waits";
  Wait(1);
  ASSERT_THAT(Dialogs(), ElementsAre("SiginRewardDialog"));
  // The chest is marked as received while its reward is still on screen, before Receive is tapped,
  // so leaving at this point cannot make it pay again.
  EXPECT_TRUE(Mgr().IsReceived());
  Wait(2);
  Tap("Receive");
  Wait(1);
  EXPECT_GT(Global::pProp->money(), gold);
  // The offer of hell follows the reward by itself this once; after that it takes a tap on
  // HellBtn.
  ASSERT_THAT(Dialogs(), ElementsAre("EnterHellChallengeDialog"));
  Back();
  Wait(0.5);
  EXPECT_THAT(Dialogs(), IsEmpty());
  Tap("HellBtn");
  Wait(0.5);
  EXPECT_THAT(Dialogs(), ElementsAre("EnterHellChallengeDialog"));

  // The chest is taken: a new visit is open at once and pays nothing more.
  Back();
  Wait(0.5);
  const int after = Global::pProp->money();
  Open();
  Wait(1);
  EXPECT_THAT(Dialogs(), IsEmpty());
  EXPECT_EQ(Global::pProp->money(), after);
}

TEST_F(ChallengeScreens, TheWayIntoHellAsksWhatThePlayerCanPay) {
  Mgr().SetMaxLv(5);
  // With the chest already taken, the map opens unlocked and pays nothing that would upset the
  // balance set below.
  Mgr().SetIsReceived(true);
  cf_const::enterHellChallengeGold = 200;
  // Modify takes a difference, so this brings the balance to exactly 150 whatever it was: from 500
  // it would be -350. That is 50 short of the price.
  Global::pProp->Modify(PropID::Money, 150 - Global::pProp->money(), false, "");
  Open();
  Tap("HellBtn");
  Wait(0.5);
  EXPECT_FALSE(Tappable("Gold")) << "short of gold";
  EXPECT_FALSE(Tappable("Video"));
  Back();
  Wait(0.5);

  StorageMgr::SetInt("Subscription_FreeEnterHellChallenge", 1);
  Tap("HellBtn");
  Wait(0.5);
  EXPECT_TRUE(Tappable("Free"));
  EXPECT_FALSE(Tappable("Gold")) << "a subscriber sees only the free way in";
  Back();
  Wait(0.5);

  StorageMgr::SetInt("Subscription_FreeEnterHellChallenge", 0);
  // A price of 0 does not make the gold button free: it goes away and the advert takes its place.
  cf_const::enterHellChallengeGold = 0;
  Tap("HellBtn");
  Wait(0.5);
  EXPECT_FALSE(Tappable("Gold"));
  Tap("Video");
  Wait(5);  // the stand-in advert pays after three seconds
  EXPECT_EQ(SceneMgr::sCurSceneName, "HellChallengeScene");
  EXPECT_TRUE(Mgr().IsHellMode());
  // Hell counts its levels from the start again, although five were cleared on the normal map.
  EXPECT_EQ(Mgr().MaxLv(), 0);
  EXPECT_EQ(Global::pProp->money(), 150) << "nothing taken for an advert";
}

TEST_F(ChallengeScreens, TheBoardsCountNewLevelsAndRevivesAndOnlyTheNormalOneTakesABackground) {
  Board("ChallengeGameScene", 0);
  EXPECT_EQ(Global::pLevel, Global::pChallenge);
  EXPECT_EQ(Storage::NewChallengeLevel(), 1);
  Global::pMain->RebirthLevel(GameScene::LostType::TimeOut);
  EXPECT_EQ(DB::AchChallenge->ResurgenceNum(), 1);
  DispatcherMgr::Emit("ReplaceBg", 3, false);
  EXPECT_EQ(Global::pMain->bgImage->sprite.name(), "Backgrounds/Background_3");

  Board("ChallengeGameScene", 0);
  EXPECT_EQ(Storage::NewChallengeLevel(), 1) << "a replay is no new level";

  Mgr().BecomeHellMode();
  Board("HellGameScene", 0);
  Global::pMain->RebirthLevel(GameScene::LostType::BoomBlasts);
  // Revives add up over both boards: one on the normal board and one here, for another kind of
  // loss, make 2.
  EXPECT_EQ(DB::AchChallenge->ResurgenceNum(), 2);
  DispatcherMgr::Emit("ReplaceBg", 3, false);
  EXPECT_EQ(Global::pMain->bgImage->sprite.name(), "UI/NeedLoading/challenge_hell");
  EXPECT_EQ(Storage::NewChallengeLevel(), 1);
}

TEST_F(ChallengeScreens, AWinRaisesTheMapAndItsNextButtonGoesBackToIt) {
  Board("ChallengeGameScene", 0);
  // The win is settled directly, so the board need not be played to its end.
  Global::pMain->_winSettlement(0);
  Wait(4);
  ASSERT_THAT(Dialogs(), testing::Contains("WinChallengeDialog"));
  EXPECT_EQ(Mgr().MaxLv(), 1);
  EXPECT_EQ(DB::AchChallenge->WinNum(), 1);
  EXPECT_EQ(TextAt("Ribbon/Title"), "Challenge 1");
  Tap("Adv");
  Wait(1.5);
  EXPECT_EQ(SceneMgr::sCurSceneName, "ChallengeScene");
  // MaxLv counts cleared levels while CurLv is an index from 0, so after one win both are 1: one
  // level cleared, and the second one chosen.
  EXPECT_EQ(Mgr().CurLv(), 1);

  // A replay of the first level moves nothing on.
  Board("ChallengeGameScene", 0);
  // Level 0 is won again with MaxLv at 1; adding one for every win would give 2.
  Global::pMain->_winSettlement(0);
  Wait(4);
  EXPECT_EQ(Mgr().MaxLv(), 1);
}

TEST_F(ChallengeScreens, EveryPeriodFitsTheMapsAndTheStreakFitsItsDialog) {
  Open();
  // The nodes are counted on the loaded map itself, so a change to either the scene or the tables
  // shows up below.
  const size_t nodes = SceneMgr::objCurScene->At("Map").childCount() - 3;  // the path, chest, arrow
  for (const cfbt_Challenge& row : DataCfg::cfbt_Challenges) {
    EXPECT_EQ(static_cast<size_t>(row.lvNum), nodes)
        << "row " << row.id << " against the map's nodes";
    for (int id : StringExtend::ToInt(row.lvIds, '|')) {
      const auto& levels = LevelConfig::ayChallengeLevels;
      EXPECT_TRUE(std::any_of(levels.begin(), levels.end(),
                              [id](const LevelData& level) { return level.id == id; }))
          << "row " << row.id << " names level " << id;
    }
  }
  for (const cfbt_ChallengePos& layout : DataCfg::cfbt_ChallengePoss) {
    // A layout holds one position more than the map has nodes. Text that does not parse gives 0
    // positions and fails here as well.
    EXPECT_EQ(Challenge::ParsePoses(layout.poses).size(), nodes + 1) << "layout " << layout.id;
    EXPECT_TRUE(Sprite::Find("UI/NeedLoading/" + layout.bgName)) << layout.bgName;
  }
  for (const auto& [issue, chests] : Game::Activity::WinningStreak::ActivityMgr::I()._datas)
    EXPECT_LE(chests.size(), 4u) << "issue " << issue << " against the dialog's chests";
}

using ChallengeNotice = ResultsTest;

TEST_F(ChallengeNotice, PassingTheUnlockLevelAnnouncesTheMapsOnceBeforeTheButtons) {
  Global::pChallenge->SetDialog(false);
  // One below the unlock level, so that the next win is the one that reaches it.
  Storage::SetMaxLevel(cf_const::unLockChallenge - 1);
  Win();
  Wait(4);
  ASSERT_THAT(Dialogs(), ElementsAre("WinNorDialog", "ChallengeDialog"));
  // Showing the notice sets this flag, which keeps the second win below from bringing it up again.
  EXPECT_TRUE(Global::pChallenge->Dialog());
  Tap("Sure");
  Wait(1);
  Tap("Adv");
  Wait(1);
  Win();
  Wait(4);
  EXPECT_THAT(Dialogs(), testing::Not(testing::Contains("ChallengeDialog"))) << "once";
}
