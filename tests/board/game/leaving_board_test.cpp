// A level whose end comes while the player leaves it, through the real game: whatever ends the
// level then must neither stand over the next screen nor over the level started anew.

#include "board/game/game_scene_base.h"
#include "board/game/slot_control_base.h"
#include "board/hud/time_progress.h"
#include "board/rules/pair_search.h"
#include "data/storage.h"
#include "framework/global.h"
#include "framework/scenes/scene_mgr.h"
#include "support/game_test.h"

using testing::AnyOf;
using testing::Contains;
using testing::Not;

namespace {

// The newest level is then one without a tutorial, whose mask would cover the pause button.
constexpr int kPassed = 12;

class LeavingBoard : public GameTest {
 protected:
  /// The newest road level, once it takes taps.
  void EnterLevel() {
    Global::GoNorLevel("MainScene");
    for (int frames = 0; frames < 300 && !Playing(); ++frames) Step();
    ASSERT_TRUE(Playing());
  }
  bool Playing() const {
    return SceneMgr::sCurSceneName == "GameScene" && Global::pMain &&
           Global::pMain->kGameStatus == GameStatus::Playing;
  }
  /// Links the hint pair of each moment until the board is won.
  void WinBoard() {
    for (int pair = 0; pair < 200 && Global::pMain->kGameStatus != GameStatus::Win; ++pair) {
      GameScene::SlotControlBase& board = *Global::pMain->pSlotCtrl;
      if (const std::optional<linkboard::HintPair> hint = linkboard::FindHintPair(board.board)) {
        board.ClickBtnSlot(board.Cell(hint->a));
        board.ClickBtnSlot(board.Cell(hint->b));
      }
      for (int frames = 0; frames < 60 && !Playing(); ++frames) {
        if (Global::pMain->kGameStatus == GameStatus::Win) return;
        Step();
      }
    }
    ASSERT_EQ(Global::pMain->kGameStatus, GameStatus::Win);
  }
  /// The level's clock, running, with a fraction of a second left.
  static void AlmostOutOfTime() {
    TimeProgress& clock = *Global::pMain->pTimer;
    clock.InitTime(clock.TimeMax(), 0.1f, [board = Global::pMain] { board->OnTimeOutComplete(); });
    clock.Play();
  }
};

TEST_F(LeavingBoard, RestartOrHomeFromThePauseDialogLetsNoClockRunOutOnTheWay) {
  LaunchToMenu();
  Storage::SetMaxLevel(kPassed);
  EnterLevel();
  for (const char* button : {"PauseDialog/Root/Restart", "PauseDialog/Root/Home"}) {
    SCOPED_TRACE(button);
    AlmostOutOfTime();
    Tap("LayerMenu/Pause");
    Wait(1);
    Tap(button);
    // Not even for a moment while the dialog closes.
    for (int frames = 0; frames < 120; ++frames) {
      Step();
      ASSERT_THAT(Dialogs(), Not(Contains("ResurgenceDialog")));
    }
  }
  EXPECT_EQ(SceneMgr::sCurSceneName, "MainScene");
}

TEST_F(LeavingBoard, TakesAlongTheResultThatStandsOverIt) {
  LaunchToMenu();
  Storage::SetMaxLevel(kPassed);
  EnterLevel();
  AlmostOutOfTime();
  Wait(1);
  ASSERT_THAT(Dialogs(), Contains("ResurgenceDialog"));
  // As a sign-out elsewhere does, whatever shows.
  SceneMgr::LoadScene("MainScene");
  EXPECT_THAT(Dialogs(), Not(Contains("ResurgenceDialog"))) << "not even while the board fades";
  Wait(1);
  EXPECT_THAT(Dialogs(), Not(Contains("ResurgenceDialog")));
}

// The win waits a second under the busy overlay before it settles; the board goes before that
// second is over, or during its fade.
TEST_F(LeavingBoard, SettlesNoWinThatItsScreenTakesAlong) {
  LaunchToMenu();
  for (const double leaveAfter : {0.5, 0.9}) {
    SCOPED_TRACE(leaveAfter);
    Storage::SetMaxLevel(kPassed);
    EnterLevel();
    WinBoard();
    if (HasFatalFailure()) return;
    Wait(leaveAfter);
    Global::GoMainScene("GameScene");
    Wait(4);
    EXPECT_EQ(SceneMgr::sCurSceneName, "MainScene");
    EXPECT_THAT(Dialogs(),
                Not(Contains(AnyOf("WaitingDialog", "SettlementSuccDialog", "WinNorDialog"))))
        << "no overlay, banner or win dialog over the menu";
    EXPECT_EQ(Storage::MaxLevel(), kPassed) << "a win never shown is not recorded";
  }
}

// As when the pause dialog's restart was chosen while the last pair's tiles were still going.
TEST_F(LeavingBoard, RestartedDuringTheWinsSecondSettlesNothing) {
  LaunchToMenu();
  Storage::SetMaxLevel(kPassed);
  EnterLevel();
  WinBoard();
  if (HasFatalFailure()) return;
  Wait(0.5);
  Global::pMain->ResetLevel();
  Wait(4);
  EXPECT_THAT(Dialogs(),
              Not(Contains(AnyOf("WaitingDialog", "SettlementSuccDialog", "WinNorDialog"))));
  EXPECT_EQ(Global::pMain->kGameStatus, GameStatus::Playing);
  EXPECT_EQ(Storage::MaxLevel(), kPassed);
}

}  // namespace
