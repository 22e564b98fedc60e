/*
 * Offers a revive against a six-second countdown and reports the outcome once through cback. Show
 * waits with the root hidden, _open starts the countdown from the callback it gives to Open, and
 * the timeout and the advert both end in Answer, where the first one wins. cback must be set
 * before Answer runs, since it is copied there.
 */
#include "minigames/wood_block/revive_wood_block_dialog.h"

#include <cmath>

#include "engine/draw/image.h"
#include "engine/draw/text.h"
#include "engine/scene/register.h"
#include "framework/audio/audio_mgr.h"
#include "framework/buttons/m_button.h"
#include "framework/global.h"
#include "framework/tweens/tween_mgr.h"
#include "minigames/common/park_adverts.h"

namespace GameWoodBlock {

void ReviveWoodBlockDialog::Show() {
  if (AudioMgr::Exists()) AudioMgr::I().PauseMusic();
  countDownTex->text = "6";
  if (imgMask) imgMask->color.a = 0;
  tfRoot->SetActive(false);
  TweenMgr::DelayCall(1, Owned([this] { _open(); }));
}

void ReviveWoodBlockDialog::_open() {
  tfRoot->SetActive(true);
  Open(Owned([this] {
    // The countdown belongs to the dialog and ends with it.
    countdown = Tween::Value(6, 0, 6, Owned([this](double value) {
                               // The value falls from 6 to 0, so 4.5 shows 4 and fills three
                               // quarters of the bar. Each sound is erased once played, because
                               // this can run many times within one second.
                               const int n = static_cast<int>(std::floor(value));
                               if (const auto sound = _audio.find(n); sound != _audio.end()) {
                                 if (AudioMgr::Exists()) AudioMgr::I().PlaySound(sound->second);
                                 _audio.erase(sound);
                               }
                               countDownTex->text = std::to_string(n);
                               bar->fillAmount = static_cast<float>(value / 6);
                             }))
                    .SetEase(Ease::Linear)
                    .SetId("WoodBlock_Revive_Timer")
                    .OnComplete(Owned([this] { _end(); }));
  }));
}

void ReviveWoodBlockDialog::_end() { Answer(false); }

void ReviveWoodBlockDialog::Answer(bool revive) {
  if (std::exchange(bAnswered, true)) return;
  countdown.Kill();
  // The closure holds its own copy of the callback, so it does not read the dialog's member later.
  // Music paused by Show resumes here only with a revive.
  Close([callback = cback, revive] {
    if (revive && AudioMgr::Exists()) AudioMgr::I().ResumeMusic();
    callback(revive);
  });
}

void ReviveWoodBlockDialog::ClickAd(MButton& btn) {
  if (bAnswered) return;
  btn.SetInteractable(false);
  // The countdown must not run out during the advert. Success answers; a failure shows a tip first
  // and counts on after it, and any other answer counts on at once.
  countdown.Pause();
  ParkAdverts::Rewarded("WoodBlockRevive", Owned([this, &btn](const std::string& answer) {
                          btn.SetInteractable(true);
                          if (answer == "succ") return Answer(true);
                          if (answer == "fail") {
                            Global::CreateTipDialog("Language68", false,
                                                    Owned([this](bool) { countdown.Play(); }));
                            return;
                          }
                          countdown.Play();
                        }));
}

}  // namespace GameWoodBlock

REGISTER_COMPONENT(GameWoodBlock::ReviveWoodBlockDialog, DialogBase, countDownTex, bar, ClickAd);
