/*
 * Shows the season pass: the list of grades, the offer of the premium track and the banner for a
 * new grade. The dialog takes its grade infos from the manager and hands each list row a copy; a
 * row claims through the manager and then rereads its state. Purchases are announced by the
 * BuySuccessCallBack event, to which the dialogs and the rows each respond on their own. Side 0 is
 * the free track and side 1 the premium one.
 */
#include "economy/battle_pass/battle_token_dialog.h"

#include <fmt/format.h>

#include "data/config/cfbt_records.h"
#include "data/db.h"
#include "data/models/small_models.h"
#include "data/wallet/prop_id.h"
#include "economy/reward/reward_rows.h"
#include "economy/store/stores_mgr.h"
#include "engine/draw/image.h"
#include "engine/draw/text.h"
#include "engine/input/input.h"
#include "engine/scene/register.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/recycling_list.h"
#include "framework/buttons/m_button.h"
#include "framework/events/dispatcher_mgr.h"
#include "framework/global.h"
#include "framework/language/language_extend.h"
#include "framework/scenes/scene_mgr.h"
#include "framework/tweens/tween_mgr.h"

namespace {

BattleTokenMgr& Pass() { return *Global::pBattleTokenMgr; }

/// A countdown of the season's seconds under `id`, which ends with the text's owner.
Tween SeasonCountdown(const Ref<Text>& text, const std::string& id) {
  // The number runs from `left` to 0 in `left` seconds, and linear easing keeps that at one per
  // second. The text is also set at once, so it does not wait for the tween's first step.
  const int left = Pass().GetSurTime();
  text->text = BattleTokenDialog::SeasonText(left);
  return TweenMgr::NumberTo(left, left, 0,
                            [text](int seconds) {
                              if (text) text->text = BattleTokenDialog::SeasonText(seconds);
                            })
      .SetEase(Ease::Linear)
      .SetOwner(text)
      .SetId(id);
}

/// The icon's scale and height by prop, for up to two rewards and for more.
std::pair<float, float> IconPlace(PropID id, bool crowded) {
  // With more than two rewards the icons shrink to fit, money from 0.5 to 0.4 for example. The
  // heights are set per prop.
  switch (id) {
    case PropID::Money: return {crowded ? 0.4f : 0.5f, crowded ? 10.0f : 11.0f};
    case PropID::Refresh:
    case PropID::Atlas:
    case PropID::MagicStick: return {crowded ? 0.6f : 0.7f, crowded ? 10.0f : 11.0f};
    case PropID::Hint: return {crowded ? 0.66f : 0.8f, 8};
    case PropID::HeadInfo: return {crowded ? 0.66f : 0.85f, 5};
    case PropID::Bg: return {crowded ? 0.66f : 0.85f, -4};
    default: return {crowded ? 0.66f : 0.85f, 0};
  }
}

bool IsPass(GiftType type) { return type == GiftType::BattleToken; }

}  // namespace

std::string BattleTokenDialog::SeasonText(int seconds) {
  // 90000 s gives 1 day and 25 % 24 = 1 hour, so "1d 1h". The limits are inclusive: 3600 s reads
  // "1h 0m" and 3599 s reads "59:59".
  const int days = seconds / 86400, hours = seconds / 3600 % 24, minutes = seconds / 60 % 60;
  if (days > 0) return fmt::format("{}d {}h", days, hours);
  if (seconds >= 3600) return fmt::format("{}h {}m", seconds / 3600, minutes);
  return fmt::format("{:02d}:{:02d}", minutes, seconds % 60);
}

void BattleTokenItem::OnCreate() {
  // The buttons sit inside the side records, so they are bound here, each with its side captured
  // by value.
  for (int side = 0; side < static_cast<int>(infos.size()); ++side)
    infos[side].reciveBtn->onClick.Add(Owned([this, side](MButton&) { Claim(side); }));
  DispatcherMgr::On("BuySuccessCallBack", Owned(&BattleTokenItem::BuySuccess));
}

void BattleTokenItem::Init(int value, const BattleTokenInfo& shown) {
  grade = value;
  info = shown;
  gradeTex->text = std::to_string(grade);
  for (int side = 0; side < static_cast<int>(infos.size()); ++side) {
    Refresh(side);
    // A reward text that does not parse throws. Catching it per side keeps the other side and the
    // rest of the list working, and Refresh has already set this side's buttons.
    try {
      Fill(side);
    } catch (const std::exception& error) {
      Log::Error(fmt::format("Grade {} side {} does not read: {}", grade, side, error.what()));
    }
  }
}

void BattleTokenItem::Fill(int side) {
  UIInfo& ui = infos[side];
  if (!info.cfg) return;
  const std::vector<RewardRow> rows =
      ParseRewardRows(side == 0 ? info.cfg->ordinaryRewards : info.cfg->seniorRewards);
  // Three or more rewards use negative spacing, which lets the slots overlap to fit the row.
  const bool crowded = rows.size() > 2;
  ui.hLayout->spacing = {crowded ? -20.0f : 5.0f, 0};
  for (size_t i = 0; i < ui.items.size(); ++i) {
    Slot& slot = ui.items[i];
    // Slots are reused, so the spare ones must be hidden: three rewards in five slots switch off
    // the last two. Rewards beyond the number of slots are not drawn.
    slot.nodeObj->SetActive(i < rows.size());
    if (i >= rows.size()) continue;
    slot.numTex->node().anchoredPosition.y = crowded ? -32 : -35;
    Global::SetItemSpriteText(rows[i].id, rows[i].count, slot.iconImg, slot.numTex);
    const auto [scale, y] = IconPlace(rows[i].id, crowded);
    slot.iconImg->node().scale = {scale, scale};
    slot.iconImg->node().anchoredPosition.y = y;
  }
}

void BattleTokenItem::Refresh(int side) {
  UIInfo& ui = infos[side];
  const int reached = DB::BattleToken->CurGrade();
  // The state is a set of bits, so both sides can be read from one value.
  const int state = info.state;
  if (side == 0) {
    ui.recivedObj->SetActive(state & BattleTokenMgr::kFreeClaimed);
    ui.lockObj->SetActive(false);
    // A grade can be claimed as soon as it is reached: at grade 5 the row for 5 offers its button,
    // while the row for 6 shows noReciveBtn.
    ui.reciveBtn->node().SetActive(!(state & BattleTokenMgr::kFreeClaimed) && reached >= grade);
    ui.noReciveBtn->node().SetActive(reached < grade);
    return;
  }
  // While the track is locked both buttons stay hidden and only the lock shows, whatever grade is
  // reached.
  const bool open = state & BattleTokenMgr::kPremiumOpen;
  ui.recivedObj->SetActive(state & BattleTokenMgr::kPremiumClaimed);
  ui.lockObj->SetActive(!open);
  ui.reciveBtn->node().SetActive(open && reached >= grade &&
                                 !(state & BattleTokenMgr::kPremiumClaimed));
  ui.noReciveBtn->node().SetActive(open && reached < grade);
}

void BattleTokenItem::Claim(int side) {
  Pass().Receive(grade, side == 1, Owned([this, side] {
                   // The state is reread from the manager rather than changed here, so the row
                   // shows what was recorded for the claim.
                   info.state = Pass().GetState(grade);
                   Refresh(side);
                 }));
}

void BattleTokenItem::BuySuccess(GiftType type) {
  // Buying the pass changes only the premium side, so side 1 alone is redrawn; the size check
  // covers a row set up with fewer sides.
  if (!IsPass(type) || infos.size() < 2) return;
  info.state = Pass().GetState(grade);
  Refresh(1);
}

void BattleTokenDialog::OnCreate() {
  DialogBase::OnCreate();
  DispatcherMgr::On("BuySuccessCallBack", Owned(&BattleTokenDialog::BuySuccess));
}

void BattleTokenDialog::OnUpdate(float) {
  if (tipDescObj->active() && Input::Get().PointerWentDown()) tipDescObj->SetActive(false);
  BackTapsClose(closeBtn, 1);
}

void BattleTokenDialog::Show() {
  tipDescObj->SetActive(false);
  Refresh();
  SeasonCountdown(timeTex, "BattleToken_Dialog_Time");
  const DataCenter::BattleToken& token = *DB::BattleToken;
  gradeTex->text = std::to_string(token.CurGrade());
  // At the top grade there is no next step to measure, so the bar is full. Below it, 30 points of
  // 100 read "30/100" and fill 0.3; the casts keep the division from rounding down to 0.
  const bool top = token.CurGrade() >= Pass().maxGrade;
  expTex->text = top ? "MAX" : fmt::format("{}/{}", token.SurNum(), Pass().exp);
  barImg->fillAmount =
      top ? 1 : static_cast<float>(token.SurNum()) / static_cast<float>(Pass().exp);
  // The infos must be in place before the list is shown, because FillRow reads them by index and
  // at() throws when out of range.
  infos = Pass().GetInfos();
  scroll->Show(static_cast<int>(infos.size()), Owned(&BattleTokenDialog::FillRow));
  int first = 0;
  // Finds the lowest reached grade with something left to claim. With grade 6 reached, all free
  // rewards taken and premium ones taken up to 2, the list opens at 3. If nothing is left it opens
  // at the top.
  for (int grade = 0; grade <= token.CurGrade() && grade < static_cast<int>(infos.size());
       ++grade) {
    const int state = infos[grade].state;
    if (!(state & BattleTokenMgr::kFreeClaimed) ||
        ((state & BattleTokenMgr::kPremiumOpen) && !(state & BattleTokenMgr::kPremiumClaimed))) {
      first = grade;
      break;
    }
  }
  scroll->ScrollTo(first);
  Open();
}

void BattleTokenDialog::FillRow(Node& row, int grade) {
  row.Require<BattleTokenItem>().Init(grade, infos.at(grade));
}

void BattleTokenDialog::Refresh() {
  const bool locked = !Pass().IsUnlockSenior();
  unLockBtn->node().SetActive(locked);
  // Once the offer button is gone, the time and points move to x 0. Nothing moves them back, so
  // this relies on the track staying open while the dialog lives.
  if (!locked) {
    timeTran->anchoredPosition.x = 0;
    expTran->anchoredPosition.x = 0;
  }
}

void BattleTokenDialog::BuySuccess(GiftType type) {
  if (!IsPass(type)) return;
  Refresh();
  // Visible rows update themselves on the same event; this renews the dialog's copies, from which
  // rows scrolled in later are filled.
  for (int grade = 0; grade < static_cast<int>(infos.size()); ++grade)
    infos[grade].state = Pass().GetState(grade);
}

void BattleTokenDialog::ClickTip(MButton&) { tipDescObj->SetActive(!tipDescObj->active()); }

void BattleTokenDialog::ClickUnlock(MButton&) {
  SceneMgr::AddNode<UpgradeBattleTokenDialog>("Prefab/UpgradeBattleTokenDialog").Show();
}

void BattleTokenDialog::ClickClose(MButton& btn) {
  btn.SetInteractable(false);
  Close(cback);
}

void UpgradeBattleTokenDialog::OnCreate() {
  DialogBase::OnCreate();
  DispatcherMgr::On("BuySuccessCallBack", Owned(&UpgradeBattleTokenDialog::BuySuccess));
  DispatcherMgr::On("BuyFailCallBack", Owned(&UpgradeBattleTokenDialog::BuyFail));
}

void UpgradeBattleTokenDialog::OnUpdate(float) { BackTapsClose(closeBtn); }

void UpgradeBattleTokenDialog::Show() {
  Open();
  cfg = StoresMgr::GetBattleTokenCfg();
  // Without a store row the dialog still opens and can be closed, but it shows no countdown and
  // ClickBuy does nothing.
  if (!cfg) return;
  buyBtn->node().SetActive(!cfg->price.empty());
  priceTex->text = cfg->price;
  SeasonCountdown(timeTex, "Upgrade_BattleToken_Dialog_Time");
}

void UpgradeBattleTokenDialog::ClickBuy(MButton&) {
  // The outcome comes back through the purchase events, not from this call.
  if (cfg) Global::pStores->BuyPay(*cfg, {}, false);
}

void UpgradeBattleTokenDialog::BuySuccess(GiftType type) {
  // Closes by the same path as a tap, which also disables the button.
  if (IsPass(type)) ClickClose(*closeBtn);
}

void UpgradeBattleTokenDialog::BuyFail(GiftType type) {
  if (IsPass(type)) closeBtn->SetInteractable(true);
}

void UpgradeBattleTokenDialog::ClickClose(MButton& btn) {
  btn.SetInteractable(false);
  Close();
}

void BattleTokenTopDialog::CheckOpen() {
  if (!Pass().isHasNewUpgrade) return;
  auto& banner = SceneMgr::AddNode<BattleTokenTopDialog>("Prefab/BattleTokenTopDialog");
  // The lambda captures nothing from the banner, so the pass it opens does not depend on it.
  banner.func_sure = [] {
    auto& pass = SceneMgr::AddNode<BattleTokenDialog>("Prefab/BattleTokenDialog");
    pass.Show();
  };
  banner.Open(DB::BattleToken->CurGrade());
}

void BattleTokenTopDialog::Open(int grade) {
  LanguageExtend::SetLBy(contens, {grade});
  // The banner slides in for 0.3 s, stays for 2 s and slides out for 0.3 s, about 2.6 s in one
  // sequence.
  Tween sequence = TweenMgr::FadeInMoveBy(tfRoot, {0, 200}, 0.3, true);
  sequence.AppendInterval(2);
  TweenMgr::FadeOutMoveBy(tfRoot, {0, 200}, 0.3, false, sequence);
  sequence.OnComplete(Owned([this] {
    // func_close is a member, so it has to run before the node is destroyed.
    func_close();
    SceneMgr::RemoveDialog(node());
    node().Destroy();
  }));
}

void BattleTokenTopDialog::ClickBtnSure(MButton& btn) {
  // The banner stays until its sequence ends, so without this a second tap would open a second
  // pass.
  btn.SetInteractable(false);
  func_sure();
}

// No click handler is listed for the row, as its buttons are bound in OnCreate.
REGISTER_COMPONENT(BattleTokenItem, Component, gradeTex, infos);
REGISTER_COMPONENT(BattleTokenDialog, DialogBase, closeBtn, unLockBtn, timeTran, expTran, timeTex,
                   expTex, gradeTex, barImg, tipDescObj, scroll, ClickClose, ClickUnlock, ClickTip);
REGISTER_COMPONENT(UpgradeBattleTokenDialog, DialogBase, priceTex, timeTex, buyBtn, closeBtn,
                   ClickBuy, ClickClose);
REGISTER_COMPONENT(BattleTokenTopDialog, Component, tfRoot, contens, ClickBtnSure);
