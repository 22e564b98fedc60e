/*
 * Plays the banner after a board and runs the caller's callback once DialogShow has closed it. A
 * loss, or a win before tasks are unlocked, just waits and closes. A later win swaps the text for
 * the task panel and closes only after the panel's animation.
 */
#include "economy/banners/settlement_dialog.h"

#include "data/config/const_tables.h"
#include "data/storage.h"
#include "economy/tasks/task_ctr.h"
#include "economy/tasks/task_mgr.h"
#include "engine/draw/text.h"
#include "engine/scene/register.h"
#include "framework/audio/audio_mgr.h"
#include "framework/dialogs/dialog_show.h"
#include "framework/global.h"
#include "framework/language/language_extend.h"
#include "framework/tweens/tween_mgr.h"
#include "framework/util/m_math.h"
#include "services/device/vibration_controller.h"

using ExternalTask::TaskType;

void SettlementDialog::OnCreate() {
  pDialog = node().Get<DialogShow>();
  Global::pTask->ModifyTaskTemValue(TaskType::Lv, 1, false);
  if (pTaskCtr) pTaskCtr->Init();
}

void SettlementDialog::ShowSucc(float fdelay, Action<> callback) {
  if (textui) LanguageExtend::SetLKey(textui, "Language" + std::to_string(MMath::Random(167, 172)));
  // The prefab may have no task panel; such a banner takes the short path at any level.
  if (Storage::MaxLevel() < cf_const::unLockBottomLv || !pTaskCtr) {
    // Tasks come later in the road: the level's progress toward them is dropped.
    Global::pTask->ClearTemValue();
    if (pTaskCtr) pTaskCtr->node().SetActive(false);
    return _Show(fdelay, std::move(callback));
  }
  AudioMgr::I().PlaySound("wining");
  VibrationController::Impact();
  // The steps are chained, each started by the end of the one before: the delay, a 0.3 s fade, the
  // panel's animation, 1 s of rest, the close. The chain hangs on the panel's fade and not on the
  // text's, so a banner without text still closes.
  TweenMgr::DelayCall(fdelay, Owned([this, callback] {
                        if (textui) TweenMgr::FadeTo(textui, 1, 0, 0.3);
                        TweenMgr::FadeTo(pTaskCtr, 0, 1, 0.3).OnComplete(Owned([this, callback] {
                          pTaskCtr->PlayAnim(Owned([this, callback](bool) {
                            TweenMgr::DelayCall(
                                1, Owned([this, callback] { pDialog->Close(callback); }));
                          }));
                        }));
                      }));
}

void SettlementDialog::ShowFail(float fdelay, Action<> callback) {
  if (textui) LanguageExtend::SetLKey(textui, "Language" + std::to_string(MMath::Random(172, 177)));
  _Show(fdelay, std::move(callback));
}

void SettlementDialog::_Show(float fdelay, Action<> callback) {
  AudioMgr::I().PlaySound("wining");
  TweenMgr::DelayCall(fdelay, Owned([this, callback] { pDialog->Close(callback); }));
}

REGISTER_COMPONENT(SettlementDialog, Component, textui, pTaskCtr);
