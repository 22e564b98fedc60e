/*
 * Runs the lucky wheel from the button to the prize. Show fills the sectors, and _refresh sets the
 * buttons from the number of spins left. Both spin buttons lead to _luckDraw, the advert one only
 * after the answer "succ"; it draws a row by weight and starts the wheel with two callbacks.
 * _light follows the passing sectors, and _finish spends the spin and opens the reward, which
 * calls _refresh again for the next spin or to close after the last.
 */
#include "economy/turntable/turntable_dialog.h"

#include "data/config/cfbt_records.h"
#include "data/config/const_tables.h"
#include "data/wallet/prop_id.h"
#include "economy/reward/reward_rows.h"
#include "economy/reward/reward_type.h"
#include "economy/turntable/turntable.h"
#include "economy/turntable/turntable_mgr.h"
#include "engine/draw/image.h"
#include "engine/draw/text.h"
#include "engine/input/input.h"
#include "engine/scene/register.h"
#include "framework/audio/audio_mgr.h"
#include "framework/buttons/m_button.h"
#include "framework/global.h"
#include "framework/util/list_extend.h"
#include "services/adverts/placements.h"
#include "services/analytics/sdk_analytics.h"

void TurntableItem::Init(const cfbt_Turntable& cfg) {
  rew = cfg.rew;
  // A reward text that throws is logged here, so the sectors after it are still filled.
  try {
    const RewardRow row = ParseRewardRows(cfg.rew).front();
    value->text = "+" + std::to_string(row.count);
    icon->sprite = Sprite::Load("UI/NeedLoading/prop_" + std::to_string(static_cast<int>(row.id)));
    icon->SetNativeSize();
  } catch (const std::exception& error) {
    Log::Error(std::string("A wheel sector does not read: ") + error.what());
  }
}

void TurntableItem::OnLayout() {
  const Node* disc = node().parent();
  // The sector's rotation and its parent's add up, so the prize turns back by their sum: a sector
  // at 45 on a disc at -90 needs +45.
  const float upright = -(node().rotation + (disc ? disc->rotation : 0.0f));
  icon->node().rotation = upright;
  value->node().rotation = upright;
}

void TurntableDialog::OnUpdate(float) { BackTapsClose(closeBtn); }

void TurntableDialog::Show(Action<> callback) {
  cback = std::move(callback);
  const std::vector<cfbt_Turntable>& rows = TurntableMgr::Get();
  for (size_t i = 0; i < items.size() && i < rows.size(); ++i) items[i]->Init(rows[i]);
  _refresh();
  Open();
}

void TurntableDialog::_refresh() {
  const int n = Global::pTurntable->GetNum();
  if (n == 0) return ClickClose(closeBtn.get());
  closeBtn->SetInteractable(true);
  const bool free = TurntableMgr::JudgeFree(n);
  // While a free spin is left the advert button is off, so adverts are offered only once the free
  // spins are used up.
  adBtn->SetInteractable(!free);
  ordinaryBtn->node().SetActive(free);
  // A second free spin of the day needs the button again.
  ordinaryBtn->SetInteractable(true);
  mask->SetActive(false);
}

void TurntableDialog::ClickOrdinary(MButton& btn) {
  btn.SetInteractable(false);
  // Kept until _finish, which reports how the spin was paid for.
  isAd = false;
  _luckDraw();
  SDKAnalytics::I().Track("LuckyWheel_Click").Add("LuckyType", "Free").Send(false);
}

void TurntableDialog::ClickAd(MButton& btn) {
  btn.SetInteractable(false);
  closeBtn->SetInteractable(false);
  Global::ShowRewardedVideo(Owned([this](const std::string& answer) {
                              // Any answer but "succ" gives both buttons back, and only "fail"
                              // also shows a tip. After "succ" they stay off until _refresh.
                              if (answer != "succ") {
                                closeBtn->SetInteractable(true);
                                adBtn->SetInteractable(true);
                                if (answer == "fail") Global::CreateTipDialog("Language68");
                                return;
                              }
                              isAd = true;
                              _luckDraw();
                            }),
                            REWARD_PLACE::AdLuckNum);
  SDKAnalytics::I().Track("LuckyWheel_Click").Add("LuckyType", "Ads").Send(false);
}

void TurntableDialog::_luckDraw() {
  closeBtn->SetInteractable(false);
  AudioMgr::I().PlaySound(MMath::Random(2) == 0 ? "rotate2" : "rotate1");
  std::vector<int> weights;
  for (const cfbt_Turntable& row : TurntableMgr::Get()) weights.push_back(row.weight);
  // The weights are in table order, so the drawn index is also the row's index. The wheel takes
  // the row's id and reports id - 1 at the end, so _finish pays this same row only if ids count up
  // from 1 in table order.
  const cfbt_Turntable& row = TurntableMgr::Get().at(ListExtend::_weight(weights));
  turntable->areaCallback = Owned(&TurntableDialog::_light);
  turntable->finishCallback = Owned(&TurntableDialog::_finish);
  turntable->StartRotate(row.id);
}

void TurntableDialog::_light(int index) {
  if (index < 0 || index >= static_cast<int>(items.size()))
    return Log::Error("No wheel sector " + std::to_string(index));
  // The wheel reports a sector every frame. Leaving early for the one already lit makes the lamps
  // flip once per sector change, not once per frame.
  if (lastLightItem == items[index]) return;
  for (const Ref<Node>& lamp : lamps) lamp->SetActive(!lamp->active());
  if (lastLightItem) lastLightItem->lightObj->SetActive(false);
  items[index]->lightObj->SetActive(true);
  lastLightItem = items[index];
}

void TurntableDialog::_finish(int index) {
  const std::vector<cfbt_Turntable>& rows = TurntableMgr::Get();
  if (index < 0 || index >= static_cast<int>(rows.size()) ||
      index >= static_cast<int>(items.size()))
    return Log::Error("No wheel row " + std::to_string(index));
  AudioMgr::I().PlaySound("getRew");
  // The spin is spent when the wheel stops, before the reward opens, so _refresh sees the lower
  // number.
  Global::pTurntable->Use();
  Tween::PunchScale(items[index]->icon, {-0.2f, -0.2f}, 0.4, 12);
  Global::CreateRewardDialog(rows[index].rew, "", Owned(&TurntableDialog::_refresh),
                             REWARD_PLACE::None, RewardType::None, "Luck");
  SDKAnalytics::I()
      .Track("LuckyWheel_Reward")
      .Add("LuckyType", isAd ? "Ads" : "Free")
      .Add("LuckyItem", rows[index].rew)
      .Send(false);
}

void TurntableDialog::ClickClose(MButton* btn) {
  // Without this check a second call during closing would run `cback` again.
  if (IsClosing()) return;
  if (btn) btn->SetInteractable(false);
  cback();
  Close();
}

REGISTER_COMPONENT(TurntableItem, Component, icon, value, lightObj);
REGISTER_COMPONENT(TurntableDialog, DialogBase, mask, closeBtn, adBtn, ordinaryBtn, turntable,
                   items, lamps, ClickOrdinary, ClickAd, ClickCloseBtn);
