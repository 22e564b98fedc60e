/*
 * Books a normal level's win and decides what the dialog offers. OnStart writes the result to the
 * profile first, then queues the announcements as steps of the "WinDialog" chain, and only then
 * calls _start, because InitBtn and the steps judge by the raised level count. Each step either
 * passes on with LinearTrigger::Next, shows the buttons, or leaves for another scene, in which
 * case the buttons never appear. InitBtn offers advert gold or else at most one banner, spaced out
 * by level thresholds kept in Storage.
 */
#include "board/level_mgr/level_manager_base.h"
#include "board/save/record_level_mgr.h"
#include "data/config/cfbt_records.h"
#include "data/config/const_tables.h"
#include "data/db.h"
#include "data/models/achievements.h"
#include "data/models/user.h"
#include "data/storage.h"
#include "economy/battle_pass/battle_token_dialog.h"
#include "economy/dialogs/unlock_party_dialog.h"
#include "economy/star_chest/star_chest_mgr.h"
#include "engine/scene/register.h"
#include "flow/challenge/challenge_dialogs.h"
#include "flow/challenge/challenge_mgr.h"
#include "flow/results/result_board.h"
#include "flow/results/win_dialog_base.h"
#include "flow/star_map/star_map_mgr.h"
#include "flow/streak/activity_dialog.h"
#include "flow/streak/activity_mgr.h"
#include "framework/buttons/m_button.h"
#include "framework/dialogs/dialog_show.h"
#include "framework/events/linear_trigger.h"
#include "framework/global.h"
#include "framework/scenes/scene_mgr.h"
#include "framework/util/m_math.h"
#include "minigames/park/amusement_park_mgr.h"
#include "services/analytics/sdk_analytics.h"
#include "services/analytics/sdk_apps_flyer.h"

namespace GameResult {

void WinNorDialog::OnStart() {
  // The finished level's saved progress goes first; the next level or a restart saves anew.
  if (Global::pRecordMgr) Global::pRecordMgr->Clear();
  const int score = Ask(board.score, "score");
  DataCenter::AchievementUser& ach = *DB::AchUser;
  ach.SetWinNum(ach.WinNum() + 1);
  if (score > ach.MaxScore()) ach.SetMaxScore(score);
  ach.SetSumScore(ach.SumScore() + score);
  const int level = Global::pLevel->nCurLv;
  // MaxLevel counts passed levels, so it is also the index of the newest one. With 12 passed,
  // winning index 12 raises it to 13, while winning index 5 is a replay and earns no streak, token
  // or new level.
  bRaised = level == Storage::MaxLevel();
  if (bRaised) {
    Game::Activity::WinningStreak::ActivityMgr::I().AddWinningStreak();
    Storage::SetMaxLevel(Storage::MaxLevel() + 1);
    SDKAnalytics::I().Track("").Add("MaxLevel", Storage::MaxLevel()).UserSet();
    Global::pBattleTokenMgr->AddNum(TokenProduceSpot::Ordinary);
  }
  // Sent for replays too; SetStar ignores a result below the best.
  Global::pStarMapMgr->SetStar(level, Ask(board.stars, "stars"));
  ach.SetSumEliminate(ach.SumEliminate() + Ask(board.eliminated, "removed tiles"));
  SDKAppsFlyer::I().LevelComplete(level + 1);

  LinearTriggerOne& chain = LinearTrigger::Create("WinDialog");
  chain.Init();  // a chain left at a chapter's end would otherwise resume past its last step
  // After the tip this step does not call Next: _GoStarMap closes the dialog, so the later
  // announcements wait for another win. Their tests use "at least this level", so they are not
  // missed.
  chain.Push(Owned([this] {
    // Only a win that finished the chapter leads to the map; a replay at its end does not.
    if (!bRaised || !Global::pStarMapMgr->IsSwitchScene()) return LinearTrigger::Next("WinDialog");
    Global::CreateTipDialog("Language105", false, Owned([this](bool) { _GoStarMap(); }));
  }));
  chain.Push(Owned([this] {
    if (DB::User->UnlockHeadDialog() || Storage::MaxLevel() < cf_const::unLockHeadChoice)
      return LinearTrigger::Next("WinDialog");
    // Marked as shown before the dialog opens, so it comes once even if the player quits while it
    // is up. Closing it leads home, which ends the chain here.
    DB::User->SetUnlockHeadDialog(true);
    bOpenCondition = false;
    SceneMgr::AddNode<DialogShow>("Prefab/AvatarDialog").FunCloseCallback = Owned([this] {
      SceneMgr::SetData("HeadFrameTeacher");
      _GoHome();
    });
  }));
  chain.Push(Owned([this] {
    if (Global::pChallenge->Dialog() || Storage::MaxLevel() < cf_const::unLockChallenge)
      return LinearTrigger::Next("WinDialog");
    Global::pChallenge->SetDialog(true);
    bOpenCondition = false;
    SceneMgr::AddNode<Challenge::ChallengeDialog>("Prefab/ChallengeDialog").Show([] {
      LinearTrigger::Next("WinDialog");
    });
  }));
  // The last step, so both branches end in ShowBtn instead of Next; without that no button would
  // appear.
  chain.Push(Owned([this] {
    if (Global::pParkMgr->Dialog() || Storage::MaxLevel() < cf_const::unLockParkLv)
      return ShowBtn();
    Global::pParkMgr->SetDialog(true);
    SceneMgr::AddNode<UnlockPartyDialog>("Prefab/UnlockPartyDialog")
        .Show(Owned(&WinNorDialog::ShowBtn));
  }));
  _start();
}

void WinNorDialog::ShowBtn() {
  _showBtn();
  using Game::Activity::WinningStreak::ActivityDialog;
  // The battle pass notice opens only if the streak had nothing to show, so the two do not pile
  // up.
  if (!ActivityDialog::CheckActivityReward(CloseToNextLevel())) BattleTokenTopDialog::CheckOpen();
}

void WinNorDialog::InitBtn() {
  ShowNextWord();
  // A finished chapter leads to the star map, so an offer made here would never be seen and would
  // only use up its waiting time.
  if (bRaised && Global::pStarMapMgr->IsSwitchScene()) return;
  const int m = Storage::MaxLevel();
  StarChestMgr& chest = *Global::pStarChest;
  // The offer is never made on a win that fills the chest: that win has its reward already.
  if (m > Storage::WinAdvGoldOpenCondition() &&
      chest.Star() + Ask(board.stars, "stars") < chest.Get().cNum) {
    // Random leaves out its upper bound, so the wait is 5 to 7 levels. At m = 30 a draw of 5
    // stores 34, and 35 is the first count above it. Replays do not raise m, so they cannot
    // shorten the wait.
    Storage::SetWinAdvGoldOpenCondition(m + MMath::Random(5, 8) - 1);
    ShowAdvGold();
    return;
  }
  InitBanner(m);
}

// First the streak, then a mode that this very level unlocks, else now and then a mode unlocked
// before, at most once in 8 to 10 levels.
void WinNorDialog::InitBanner(int m) {
  using Game::Activity::WinningStreak::ActivityMgr;
  // While the streak has rewards left it takes the banner on each win that gets here, and the mode
  // banners and their threshold are not touched.
  if (ActivityMgr::I().IsActivityEnable() && !ActivityMgr::I().IsAllRewardComplete())
    return ChooseBanner(tfWinningStreakGo);
  // The won level's own number, unlike m, which is the highest passed; on a replay the two differ.
  const int number = Global::pLevel->nCurLv + 1;
  const bool challenge = !Global::pChallenge->IsReceived();
  const bool energy = DB::User->Physical() >= 1;
  if (number == cf_const::unLockChallenge && challenge) return ChooseBanner(tfChallengeGo);
  if (number == cf_const::unLockParkLv && energy) return ChooseBanner(tfParkGo);
  if (number == cf_const::unlockMagicCube) return ChooseBanner(tfMagicCubeGo);
  if (Storage::WinChallengeBannerOpenCondition() >= m) return;
  std::vector<Ref<Node>> candidates;
  if (m >= cf_const::unLockChallenge && challenge) candidates.push_back(tfChallengeGo);
  if (m >= cf_const::unLockParkLv && energy) candidates.push_back(tfParkGo);
  if (candidates.empty()) return;
  // Stored only once there is something to show, so a win without candidates does not start the
  // wait. At m = 40 a draw of 8 stores 47, and 48 is the next count that passes.
  Storage::SetWinChallengeBannerOpenCondition(m + MMath::Random(8, 11) - 1);
  ChooseBanner(candidates[MMath::Random(static_cast<int>(candidates.size()))]);
}

void WinNorDialog::ClickBtnMagicCubeGo(MButton& btn) {
  btn.SetInteractable(false);
  _GoHome();
}

// Serves btnNext and, when no gold is offered, btnAdv as well.
void WinNorDialog::ClickBtnNextLevel(MButton& btn) {
  btn.SetInteractable(false);
  _Close([] { _NextLevel(); });
}

}  // namespace GameResult

using GameResult::WinNorDialog;
REGISTER_COMPONENT(WinNorDialog, GameResult::WinDialogBase, ClickBtnMagicCubeGo);
