/*
 * Pays gold for watched adverts in two views, the full FreeGoldDialog and the small FreeGold
 * button, and picks which offer pops up by itself. Both views share the day's count in
 * Global::pFreeGold: Refresh loads it when a view is set up, SetNum raises it after a successful
 * advert, and the new count picks the reward row. The dialog also grants the chest when the
 * allowance is used up.
 */
#include "economy/free_gold/free_gold_dialog.h"

#include <fmt/format.h>

#include "data/config/cfbt_records.h"
#include "data/config/const_tables.h"
#include "economy/free_gold/free_gold_mgr.h"
#include "economy/reward/reward_type.h"
#include "economy/turntable/turntable_dialog.h"
#include "economy/turntable/turntable_mgr.h"
#include "engine/draw/image.h"
#include "engine/draw/text.h"
#include "engine/input/input.h"
#include "engine/scene/group.h"
#include "engine/scene/register.h"
#include "framework/audio/audio_mgr.h"
#include "framework/buttons/m_button.h"
#include "framework/events/dispatcher_mgr.h"
#include "framework/global.h"
#include "framework/language/language_extend.h"
#include "framework/scenes/scene_mgr.h"
#include "framework/tweens/tween_mgr.h"
#include "services/adverts/placements.h"

namespace {

int Allowance() { return cf_const::freeGoldNum; }

std::string Progress(int watched) { return fmt::format("{}/{}", watched, Allowance()); }

float Fill(int watched) {
  // An allowance of 0 shows a full bar instead of dividing by zero.
  return Allowance() > 0 ? static_cast<float>(watched) / static_cast<float>(Allowance()) : 1;
}

std::string RewardOf(int index) {
  // Rows count from 0, so callers pass the new count less one for an advert just watched, and the
  // full allowance for the chest. With an allowance of 5, rows 0 to 4 are adverts and row 5 is the
  // chest.
  const cfbt_FreeGold* row = FreeGoldMgr::Row(index);
  return row ? row->rew : "";
}

}  // namespace

void FreeGoldDialog::OnUpdate(float) { BackTapsClose(closeBtn); }

void FreeGoldDialog::Show(Action<> callback) {
  cback = std::move(callback);
  const int watched = Global::pFreeGold->Refresh();
  adBtn->SetInteractable(watched < Allowance());
  // The count of watched adverts is also the index of the next row: after 2 adverts, row 2 is the
  // third. Once all are watched the view stays on the last advert's row and does not show the
  // chest's.
  const int next = FreeGoldMgr::ShownCount(std::min(watched, Allowance() - 1));
  valueTex->text = fmt::format("x{}", next);
  proTex->text = Progress(watched);
  bar->fillAmount = Fill(watched);
  LanguageExtend::SetLBy(msgTex, {next});
  // This check covers a day whose last advert was watched through FreeGold, which leaves the chest
  // ungranted.
  Open(Owned([this, watched] { _chest(watched); }));
}

void FreeGoldDialog::_ad(MButton&) {
  // Both buttons stay locked after a success, because the dialog closes once the reward has been
  // shown; other answers unlock them.
  adBtn->SetInteractable(false);
  closeBtn->SetInteractable(false);
  Global::ShowRewardedVideo(
      Owned([this](const std::string& answer) {
        if (answer != "succ") {
          adBtn->SetInteractable(true);
          closeBtn->SetInteractable(true);
          if (answer == "fail") Global::CreateTipDialog("Language68");
          return;
        }
        const int watched = Global::pFreeGold->SetNum();
        proTex->text = Progress(watched);
        // The texts and the stored count change at once; the bar alone takes 0.6 seconds to catch
        // up.
        twBar = TweenMgr::NumberTo(0.6, bar->fillAmount, Fill(watched), Owned([this](double fill) {
                                     bar->fillAmount = static_cast<float>(fill);
                                   }));
        AudioMgr::I().PlaySound("getRew");
        Global::CreateRewardDialog(RewardOf(watched - 1), "", Owned([this, watched] {
                                     // With adverts left the dialog closes here. After the last
                                     // one, _chest grants the chest and closes it instead.
                                     if (watched < Allowance()) return _close(*closeBtn);
                                     _chest(watched);
                                   }),
                                   REWARD_PLACE::None, RewardType::None, "FreeGold");
      }),
      REWARD_PLACE::AdGiveCoin);
}

void FreeGoldDialog::_chest(int num) {
  if (Global::pFreeGold->Chest() || num < Allowance() || IsClosing()) return;
  // Marked before the reward dialog opens, so another call cannot grant the chest again that day.
  Global::pFreeGold->SetChest(true);
  Global::CreateRewardDialog(RewardOf(num), "", {}, REWARD_PLACE::AdBoxDouble, RewardType::FreeGold,
                             "");
  _close(*closeBtn);
}

void FreeGoldDialog::_close(MButton& btn) {
  // Several paths lead here, and this test keeps cback from running again once the dialog is
  // closing. cback runs before Close, so the caller goes on as closing starts.
  if (IsClosing()) return;
  btn.SetInteractable(false);
  cback();
  Close();
}

void FreeGold::OnCreate() {
  // Stays hidden until Init finds adverts left and fades it in, so a host that skips Init or a
  // used-up day shows no button.
  group->alpha = 0;
  node().SetActive(false);
}

void FreeGold::Init() {
  const int watched = Global::pFreeGold->Refresh();
  if (watched >= Allowance()) return;
  node().SetActive(true);
  // This shows the adverts left, unlike the dialog's progress: 2 watched of 5 reads 3.
  numTex->text = std::to_string(Allowance() - watched);
  rewardTex->text =
      fmt::format("+ {}", FreeGoldMgr::ShownCount(std::min(watched, Allowance() - 1)));
  tw = TweenMgr::FadeTo(node(), 0, 1, 0.5);
}

void FreeGold::ClickAd(MButton& btn) {
  btn.SetInteractable(false);
  lockCloseBtn(true);
  const Ref<MButton> button = btn;
  Global::ShowRewardedVideo(Owned([this, button](const std::string& answer) {
                              // Both buttons are released for any answer, before the result is
                              // judged, so a failed or broken-off advert leaves the host usable.
                              button->SetInteractable(true);
                              lockCloseBtn(false);
                              if (answer == "fail") Global::CreateTipDialog("Language68");
                              if (answer != "succ") return;
                              // SetNum counts on from the number that Refresh loaded in Init.
                              const int watched = Global::pFreeGold->SetNum();
                              numTex->text = std::to_string(Allowance() - watched);
                              if (watched >= Allowance()) Hide(true);
                              AudioMgr::I().PlaySound("getRew");
                              Global::CreateRewardDialog(RewardOf(watched - 1), "", cback,
                                                         REWARD_PLACE::None, RewardType::None,
                                                         "FreeGold");
                            }),
                            REWARD_PLACE::AdGiveCoin);
}

REGISTER_COMPONENT(FreeGoldDialog, DialogBase, closeBtn, adBtn, bar, valueTex, proTex, msgTex, _ad,
                   _close);
REGISTER_COMPONENT(FreeGold, Component, numTex, rewardTex, group, ClickAd);

// Opens at most one dialog: a free turntable spin goes first, and free gold is offered when there
// is none and adverts are left.
void Global::GotGoldAutoDialog() {
  // The board stays paused while either dialog shows, and goes on when it closes.
  const Action<> resume = [] { DispatcherMgr::Emit("PauseGame", false); };
  if (TurntableMgr::JudgeFree(pTurntable->GetNum())) {
    DispatcherMgr::Emit("PauseGame", true);
    return SceneMgr::AddNode<TurntableDialog>("Prefab/TurntableDialog").Show(resume);
  }
  if (pFreeGold->IsFreeClick()) {
    DispatcherMgr::Emit("PauseGame", true);
    SceneMgr::AddNode<FreeGoldDialog>("Prefab/FreeGoldDialog").Show(resume);
  }
}
