/*
 * Shows the row of sign-in days and lets the player claim today's. Show gives each cell its state
 * and connects only today's cell to _receive, which opens the reward dialog and closes this one.
 * The callback gets true once the reward dialog is done, or false when the player closes without
 * claiming.
 */
#include "economy/sign_in/sign_in_dialog.h"

#include "data/config/cfbt_records.h"
#include "data/wallet/prop_id.h"
#include "economy/reward/reward_rows.h"
#include "economy/reward/reward_type.h"
#include "economy/sign_in/sign_in_mgr.h"
#include "engine/draw/image.h"
#include "engine/draw/text.h"
#include "engine/input/input.h"
#include "engine/motion/animator.h"
#include "engine/scene/register.h"
#include "framework/audio/audio_mgr.h"
#include "framework/buttons/m_button.h"
#include "framework/global.h"
#include "framework/language/language_extend.h"
#include "services/adverts/placements.h"
#include "services/analytics/sdk_analytics.h"

void SignInItem::Init(const cfbt_SignIn& cfg, int value) {
  state = value;
  recivedObj->SetActive(state == kClaimed);
  reciveObj->SetActive(state != kClaimed);
  if (todayObj) todayObj->SetActive(state == kToday);
  // A claimed day keeps its name too, rather than the template's.
  LanguageExtend::SetLBy(nameTex, {cfg.id});
  // Only the first row of the reward is pictured. A text that does not read costs the cell its
  // picture, while its state and animation still appear.
  try {
    const RewardRow first = ParseRewardRows(cfg.rew).front();
    Global::SetItemSpriteText(first.id, first.count, rewardIcon, rewardTex);
  } catch (const std::exception& error) {
    Log::Error(std::string("A sign-in reward does not read: ") + error.what());
  }
  anim->Play(state == kClaimed ? "idle_3"
             : state == kToday ? "idle_2"
                               : "idle_1",
             Animator::Wrap::Loop);
}

void SignInItem::ClickReceive(MButton&) {
  // Only today's cell is given a callback by Show, so a tap on another day must stop here.
  if (state == kToday) receiveCallback();
}

void SignInDialog::OnUpdate(float) { BackTapsClose(closeBtn); }

void SignInDialog::Show() {
  std::vector<cfbt_SignIn>& rows = Global::pSignIn->Get(day);
  for (size_t i = 0; i < items.size() && i < rows.size(); ++i) {
    const int index = static_cast<int>(i);
    // The variable day is the 0-based index of today's cell. With day 2, cells 0 and 1 are
    // claimed, cell 2 is today's and the others come later.
    const int state = index < day    ? SignInItem::kClaimed
                      : index == day ? SignInItem::kToday
                                     : SignInItem::kLater;
    if (state == SignInItem::kToday) {
      items[i]->receiveCallback = Owned(&SignInDialog::_receive);
      // Points into the vector that Get returned by reference, so its rows must stay in place
      // until the claim is done.
      cfg = &rows[i];
    }
    items[i]->Init(rows[i], state);
  }
  Open();
}

void SignInDialog::_receive() {
  // Without today's cell there is nothing to claim, and a second tap while the dialog closes must
  // not claim again.
  if (!cfg || IsClosing()) return;
  AudioMgr::I().PlaySound("clickRew");
  // Skins count from 1: day 0 gives "1", day 5 gives "6", and from day 6 on it is "7-open".
  const std::string skin = day + 1 > 6 ? "7-open" : std::to_string(day + 1);
  Global::pSignIn->Receive();
  // Free: the claim goes on after this dialog has gone.
  const Action<bool> after = cback;
  Global::CreateRewardDialog(
      cfg->rew, skin, [after] { after(true); }, REWARD_PLACE::AdDailyDouble, RewardType::SignIn,
      "");
  closeBtn->SetInteractable(false);
  // Closes without a callback, because after(true) waits for the reward dialog above.
  Close();
  SDKAnalytics::I()
      .Track("Daily_Reward")
      .Add("DailyLevel", day)
      .Add("DailyItem", cfg->rew)
      .Send(false);
}

void SignInDialog::_close(MButton& btn) {
  // Locked first, so that a second tap cannot start another close.
  btn.SetInteractable(false);
  const Action<bool> after = cback;
  Close([after] { after(false); });
}

REGISTER_COMPONENT(SignInItem, Component, nameTex, reciveObj, recivedObj, todayObj, reciveBtn, anim,
                   rewardIcon, rewardTex, ClickReceive);
REGISTER_COMPONENT(SignInDialog, DialogBase, closeBtn, items, _close);
