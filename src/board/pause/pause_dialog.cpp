#include "board/pause/pause_dialog.h"

#include "board/game/board_neighbours.h"
#include "board/game/game_scene_base.h"
#include "board/save/record_level_mgr.h"
#include "data/config/const_tables.h"
#include "data/storage.h"
#include "engine/scene/register.h"
#include "framework/audio/audio_mgr.h"
#include "framework/buttons/m_button.h"
#include "framework/events/dispatcher_mgr.h"
#include "framework/global.h"
#include "services/analytics/sdk_analytics.h"

using GameScene::neighbours;

void PauseDialog::Show() {
  DispatcherMgr::Emit("PauseGame", true);
  AudioMgr::I().PauseMusic();
  Open();
}

void PauseDialog::OnStart() {
  const bool hell = Global::isChallengeLv && neighbours.isHellMode();
  themeBtnImage->SetInteractable(Storage::MaxLevel() >= cf_const::unLockBottomLv && !hell);
}

void PauseDialog::OnUpdate(float) {
  if (isCanEsc) BackTapsClose(closeBtn);
}

void PauseDialog::ClickBtnContinue(MButton& button) {
  button.SetInteractable(false);
  _Close({});
}

void PauseDialog::ClickClose(MButton&) { _Close({}); }

void PauseDialog::_Close(Action<> callback) {
  closeBtn->SetInteractable(false);
  // Free: the interstitial may answer after this dialog would otherwise have gone, and then there
  // is no level left to hand back.
  neighbours.showLvInterstitial([dialog = Ref<PauseDialog>(*this), callback](const std::string&) {
    AudioMgr::I().ResumeMusic();
    // The level runs again once the dialog has gone, right before the chosen action: a clock
    // that ran while the dialog closed could end the level under a restart or on the way home.
    if (dialog)
      dialog->Close([callback] {
        DispatcherMgr::Emit("PauseGame", false);
        callback();
      });
  });
}

void PauseDialog::ClickTemen(MButton&) {
  isCanEsc = false;
  neighbours.showBanner(false);
  neighbours.openThemeAndBg(Owned([this] {
    isCanEsc = true;
    neighbours.showBanner(true);
  }));
}

void PauseDialog::ClickBtnRestart(MButton& button) {
  neighbours.exitHint(Owned([this, shown = Ref<MButton>(button)] {
                        shown->SetInteractable(false);
                        neighbours.clearLevelTasks();
                        _Close([] { Global::pMain->ResetLevel(); });
                      }),
                      Owned([this] { _Close({}); }), "Restart");
}

void PauseDialog::ClickBtnHome(MButton& button) {
  neighbours.exitHint(Owned([this, shown = Ref<MButton>(button)] {
                        shown->SetInteractable(false);
                        neighbours.clearLevelTasks();
                        _Close([] {
                          neighbours.goHome();
                          SDKAnalytics::I().Track("Level_Quit").RecordLevel().IsNew().Send(false);
                        });
                        // The level as it stands now is what the next start of this level resumes.
                        if (Global::pRecordMgr) Global::pRecordMgr->SaveData();
                      }),
                      Owned([this] { _Close({}); }), "BackHome");
}

REGISTER_COMPONENT(PauseDialog, DialogBase, tfBtnContinue, tfBtnRestart, closeBtn, themeBtnImage,
                   ClickBtnContinue, ClickClose, ClickTemen, ClickBtnRestart, ClickBtnHome);
