/*
 * Runs one race against a simulated rival, from a random board to the result dialog. OnStart picks
 * the rival by rank and builds the level; after the deal a countdown leads to BeginGame, which
 * starts the race and the rival's routine. The player's bar advances with each PVPEliminateLink
 * event, the rival's with timed random steps. The `race` object holds both sides' progress and
 * whether the battle is on, and GameWin and GameFail both ask it before they show a result. A lost
 * network, a full rival bar or a confirmed exit ends in GameFail.
 */
#include "flow/pvp/pvp_game.h"

#include "board/game/board_neighbours.h"
#include "board/game/board_report.h"
#include "board/game/judge_control.h"
#include "board/game/slot_control_base.h"
#include "board/hud/combo_crl.h"
#include "board/hud/score_star_progress.h"
#include "board/level_mgr/level_mgr.h"
#include "board/levels/level_config.h"
#include "board/props/prop_control.h"
#include "data/config/data_cfg.h"
#include "data/db.h"
#include "data/models/achievements.h"
#include "economy/avatars/head_show.h"
#include "engine/draw/text.h"
#include "engine/input/input.h"
#include "engine/motion/routine.h"
#include "engine/scene/register.h"
#include "engine/scene/template.h"
#include "engine/widgets/slider.h"
#include "flow/pvp/pvp_result_dialog.h"
#include "framework/audio/audio_mgr.h"
#include "framework/buttons/m_button.h"
#include "framework/dialogs/tip_dialog.h"
#include "framework/events/dispatcher_mgr.h"
#include "framework/global.h"
#include "framework/scenes/scene_mgr.h"
#include "framework/tweens/tween_mgr.h"
#include "framework/util/m_math.h"
#include "services/analytics/sdk_analytics.h"

namespace GameScene {
namespace {

// Race boards draw their tile sets and outlines from these ranges, upper bounds excluded.
constexpr int kAtlasFrom = 98;
constexpr int kAtlasTo = 143;
constexpr int kShapeFrom = 10001;
constexpr int kShapeTo = 10195;
// The deal waits for the bars to settle.
constexpr double kDealDelay = 0.6;
constexpr double kCrownFlight = 0.5;

// The race's own level manager. It lives for the whole run, so that the hub's "last board"
// stays valid after the race screen has gone; every race starts it afresh.
LevelMgr& RaceLevels() {
  static LevelMgr levels;
  return levels;
}

// Usable only after LoadLevelData has set pRootLv, as OnCreate replaces the manager with a fresh
// one.
LevelData& RootLevel() { return *RaceLevels().pRootLv; }

}  // namespace

void PVPGame::OnCreate() {
  DispatcherMgr::On("PVPEliminateLink", this, &PVPGame::PVPEliminateLink);
  DispatcherMgr::On("SetBannerStatus", this, &GameSceneBase::SetBannerStatus);
  Global::pMain = *this;
  // Assigned in place, so the address handed to Global::pLevel is the same in every race.
  RaceLevels() = LevelMgr();
  Global::pLevel = &RaceLevels();
  sStartType = SceneMgr::GetData();
  _replaceBg(neighbours.selectedBackground(), true);
  ReportBoard(*this);
}

void PVPGame::OnStart() {
  LoadTopInfo();
  LoadLevelData();
  pPropCtrl->Init();
}

void PVPGame::LoadTopInfo() {
  leftProgress->value = rightProgress->value = 0;
  ::PVPUser& user = DB::AchUser->PVPUser();
  const std::vector<cfbt_PVPFighterAI>& rows = DataCfg::cfbt_PVPFighterAIs;
  // The clamped rank is written back to the profile, so a stored rank beyond the rival table is
  // corrected before the lookup and before analytics reports it.
  user.pvpRankLevel = Pvp::ClampRank(user.pvpRankLevel, static_cast<int>(rows.size()));
  pVPFighterAI = Pvp::FindFighter(rows, user.pvpRankLevel);
  // The race goes on without a rival: AIStartGame and OnApplicationPause both return early on the
  // null pointer, so the right bar stays at 0.
  if (!pVPFighterAI) RecordError(fmt::format("no race rival for rank {}", user.pvpRankLevel));
}

void PVPGame::InitRandomLevelData(LevelData& randlevel) {
  randlevel._atlastid = -1;
  // With the bounds above this gives an atlas from 98 to 142 and, on the next line, a shape from
  // 10001 to 10194.
  randlevel.atlasid = MMath::Random(kAtlasFrom, kAtlasTo);
  randlevel.shapeid = MMath::Random(kShapeFrom, kShapeTo);
  randlevel.repeat = 1;
  randlevel.movenum = 1;
  randlevel.up = randlevel.down = randlevel.left = randlevel.right = false;
  randlevel.boom = 0;
  randlevel.LoadShape(true);
}

void PVPGame::LoadLevelData() {
  AudioMgr::I().PlayMusic(MMath::Random(2) == 0 ? "bgm1" : "bgm2");
  LevelMgr& levels = RaceLevels();
  InitRandomLevelData(levels.pRandLv);
  levels.pRootLv = &levels.pRandLv;
  levels.nCurLayer = 0;
  LevelData& root = RootLevel();
  root._atlastid = -1;
  levels.nMaxLayer = static_cast<int>(root.multilayer.size());
  // Atlas ids count from 1 and the table from 0, so id 98 is entry 97. An id outside the table is
  // recorded and leaves root.atlas as it was, which is why it is tested again below.
  const int atlas = root.AtlasId() - 1;
  if (atlas >= 0 && atlas < static_cast<int>(LevelConfig::ayAtlas.size())) {
    root.atlas = LevelConfig::ayAtlas[atlas];
  } else {
    RecordError(fmt::format("the race names atlas {}, which the table lacks", root.AtlasId()));
  }
  levels.pCurLv = &root;
  if (root.atlas) root.atlas->DeleteAtlas();
  root.InitData();
  // Read after InitData, which prepares the level. The rival's step size and the catch-up after a
  // pause are both worked out from this count.
  race.usable = root.nUsableSlotCount;
  pScore->Init();
  pCombo->Init();
  // The countdown starts together with the deal, so the player sees the board before the race
  // begins.
  TweenMgr::DelayCall(kDealDelay, Owned([this] {
                        pSlotCtrl->Init();
                        StartRoutine(TimerCountDown());
                      }));
  SDKAnalytics::I()
      .Track("Battle_Start")
      .Add("AiNum", DB::AchUser->PVPUser().pvpRankLevel)
      .Add("ShapeId", root.shapeid)
      .Add("Atlasid", root.AtlasId())
      .Add("StartType", sStartType)
      .IsNew()
      .Send(false);
}

// Shows each number for one second and never shows zero: a start of 3 gives 3, 2, 1 and then
// BeginGame.
Routine PVPGame::TimerCountDown() {
  co_await Seconds(1);
  textCountDown->node().parent()->SetActive(true);
  while (true) {
    textCountDown->text = std::to_string(timeCountDown);
    TweenMgr::ScaleMaxToMin(textCountDown->node(), 1.4f, 1, 0.3);
    AudioMgr::I().PlaySound("button");
    co_await RealSeconds(1);
    if (--timeCountDown <= 0) {
      BeginGame();
      co_return;
    }
  }
}

void PVPGame::BeginGame() {
  SDKAnalytics::I().TimeEvent("Battle_Victory").TimeEvent("Battle_Fail");
  // Has to come before AIStartGame is started, whose loop runs only while the race is in battle.
  race.Begin();
  Node& holder = *textCountDown->node().parent();
  if (Node* crown = holder.Find("ImageCrown")) {
    // A copy flies because the original sits in the countdown's panel, which is hidden a few lines
    // below. The copy hangs on the screen's own node, and the real crown appears when it lands.
    Node& flying = Clone(*crown, node());
    flying.SetWorldPosition(crown->worldPosition());
    Tween::WorldMove(flying, winCrown->worldPosition(), kCrownFlight)
        .OnComplete([copy = Ref(flying), shown = winCrown] {
          copy->Destroy();
          shown->SetActive(true);
        });
    Tween::Scale(flying, flying.scale.x / 2, kCrownFlight);
  } else {
    winCrown->SetActive(true);
  }
  holder.parent()->SetActive(false);
  StartRoutine(AIStartGame());
}

// Each pass advances the rival, moves its bar and waits before it checks for a full bar. A rival
// that reaches 1 therefore wins only after that wait, which leaves the player one last interval to
// clear the board.
Routine PVPGame::AIStartGame() {
  if (!pVPFighterAI) co_return;
  while (race.isInBattle) {
    race.FighterStep(FighterGrowRate());
    ShowFighterBar();
    co_await Seconds(FighterGrawInterval());
    if (race.fighterProgressValue >= 1) {
      GameFail();
      co_return;
    }
  }
}

void PVPGame::ShowFighterBar() {
  const float to = static_cast<float>(race.fighterProgressValue);
  // Starts from what the bar shows now, so it moves on smoothly even if an earlier step has not
  // finished.
  TweenMgr::NumberTo(
      0.2, static_cast<double>(rightProgress->value), static_cast<double>(to),
      Owned([this](double shown) { rightProgress->value = static_cast<float>(shown); }));
}

double PVPGame::FighterGrawInterval() {
  return Pvp::FighterGrowInterval(*pVPFighterAI, race.fighterProgressValue, MMath::Source());
}

double PVPGame::FighterGrowRate() {
  return Pvp::FighterGrowRate(*pVPFighterAI, race.fighterProgressValue, race.usable,
                              MMath::Source());
}

void PVPGame::PVPEliminateLink() {
  const double to = race.EliminateLink();
  // Quick matches can come within the 0.2 seconds of the last animation; without this, two tweens
  // would write the same bar.
  twPlayerBar.Kill();
  twPlayerBar = TweenMgr::NumberTo(
      0.2, static_cast<double>(leftProgress->value), to,
      Owned([this](double shown) { leftProgress->value = static_cast<float>(shown); }));
}

void PVPGame::OnUpdate(float deltaTime) {
  // The time is added up only during the battle, so the network is not checked in the countdown or
  // under the result.
  if (race.isInBattle && (checkNetworkTime += deltaTime) > interval) {
    checkNetworkTime = 0;
    if (Global::CheckNetworkState() == -1) {
      GameFail();
      // A board that has just been cleared wins all the same, and says nothing of the network.
      if (!race.isInBattle) Global::CreateTipDialog("Language193");
    }
  }
  // The back key does what a tap on the close button would, which the countdown's panel covers.
  const bool covered = textCountDown->node().parent()->parent()->active();
  if (!covered && SceneMgr::showingDialogs.empty() && !SceneMgr::IsSwitching() && closeBtn &&
      closeBtn->interactable() && Input::Get().BackPressed())
    closeBtn->ClickSelf();
}

// Routines do not advance the rival while the app is in the background, so its progress for the
// time away is added on return. The sum may pass 1; AIStartGame notices that when its current wait
// ends.
void PVPGame::OnApplicationPause(bool paused) {
  if (!race.isInBattle || !pVPFighterAI) return;
  if (paused) {
    appPauseTime = DateTime::Now();
    bPaused = true;
  } else if (std::exchange(bPaused, false)) {
    const double away = (DateTime::Now() - appPauseTime).TotalSeconds();
    race.fighterProgressValue += Pvp::CatchUpAfterAbsence(*pVPFighterAI, away, race.usable);
  }
}

void PVPGame::_winSettlement(int /*time*/) { GameWin(); }

void PVPGame::GameWin() {
  // Win and Lose answer whether the result counts, so a refused one opens no dialog.
  if (!race.Win()) return;
  SceneMgr::AddSceneDialog<PVPResultDialog>("Prefab/PVPWinDialog").WinGame();
}

void PVPGame::GameFail() {
  // A board already won stays won, even if the rival's bar fills or the network drops before the
  // win is settled.
  if (kGameStatus == GameStatus::Win || !race.Lose()) return;
  // A pair that was still on its way must not win the board under the result.
  SetGameStatus(GameStatus::Lost);
  // The question about leaving may still be open when the rival wins; it must not stay beside the
  // result.
  if (closeDialog) closeDialog->node().Destroy();
  SceneMgr::AddSceneDialog<PVPResultDialog>("Prefab/PVPFailDialog").LoseGame(race.TilesLeft());
}

void PVPGame::ClickClose(MButton& btn) {
  // With no battle on there is nothing to lose, so it leaves at once, and the button goes off to
  // keep a second tap from loading the menu again. During the battle leaving counts as a defeat
  // and is asked about first, while the race runs on.
  if (!race.isInBattle) {
    btn.SetInteractable(false);
    SceneMgr::LoadScene("MainScene");
    return;
  }
  closeDialog = Global::CreateTipDialog("Language199", true, Owned([this](bool yes) {
                                          if (yes) GameFail();
                                        }));
}

}  // namespace GameScene

REGISTER_COMPONENT(GameScene::PVPGame, GameScene::GameSceneBase, fighterAvatar, interval,
                   timeCountDown, textCountDown, rightProgress, leftProgress, winCrown, closeBtn,
                   ClickClose);
