/*
 * Books a challenge win as soon as the dialog starts, then leaves the buttons to a trigger chain.
 * Progress, stars and the task count are written in OnStart, so they stand whatever the player
 * does next. The way on raises the current level and reopens the map once the dialog has closed.
 */
#include "flow/challenge/win_challenge_dialog.h"

#include "data/db.h"
#include "data/models/achievements.h"
#include "economy/battle_pass/battle_token_dialog.h"
#include "economy/battle_pass/battle_token_mgr.h"
#include "economy/tasks/task_mgr.h"
#include "engine/scene/register.h"
#include "flow/challenge/challenge_mgr.h"
#include "flow/challenge/challenge_scene.h"
#include "flow/results/result_board.h"
#include "framework/audio/audio_mgr.h"
#include "framework/buttons/m_button.h"
#include "framework/dialogs/dialog_show.h"
#include "framework/events/linear_trigger.h"
#include "framework/global.h"
#include "framework/language/language_extend.h"
#include "services/analytics/sdk_analytics.h"

namespace GameResult {

void WinChallengeDialog::OnStart() {
  LanguageExtend::SetLBaseKey(textLv, "Language81");
  DB::AchChallenge->SetWinNum(DB::AchChallenge->WinNum() + 1);
  Global::pTask->ModifyTaskTemValue(ExternalTask::TaskType::Lv, 1, false);
  Challenge::ChallengeMgr& challenge = *Global::pChallenge;
  // Only a win on the furthest level moves progress: at CurLv 4 and MaxLv 4 the maximum becomes 5
  // and a token is earned. Replaying level 2 then changes neither, though its stars are still
  // passed on below.
  if (challenge.CurLv() == challenge.MaxLv()) {
    challenge.SetMaxLv(challenge.MaxLv() + 1);
    Global::pBattleTokenMgr->AddNum(TokenProduceSpot::Challenge);
  }
  challenge.SetStar(challenge.CurLv(), Ask(board.stars, "stars"));
  SDKAnalytics::I().Track("").Add("ChallengeWin", 1).UserAdd();

  LinearTriggerOne& chain = LinearTrigger::Create("WinDialog");
  chain.Init();
  chain.Push(Owned(&WinChallengeDialog::ShowBtn));
  _start();
}

void WinChallengeDialog::InitBtn() { ShowNextWord(); }

void WinChallengeDialog::ShowBtn() {
  _showBtn();
  BattleTokenTopDialog::CheckOpen();
}

void WinChallengeDialog::ClickBtnNextLevel(MButton& btn) {
  // Disabled first, since a second tap would raise the current level twice.
  btn.SetInteractable(false);
  Global::pChallenge->SetCurLv(Global::pChallenge->CurLv() + 1);
  _goChallenge();
}

void WinChallengeDialog::_goChallenge() {
  pDialog->Close([] {
    AudioMgr::I().ResumeMusic();
    Challenge::OpenMap("Banner");
  });
}

}  // namespace GameResult

using GameResult::WinChallengeDialog;
REGISTER_COMPONENT(WinChallengeDialog, GameResult::WinDialogBase);
