/*
 * Runs the items that stand on the challenge map: level nodes that pass their index on when
 * tapped, and a chest that pays its reward. Init places an item and stores its state, 0 locked, 1
 * open or 2 cleared, which the tap handlers test later. The chest's payout goes from Init's timer
 * or a tap through _receive to the reward dialog and ends in _receiveCallback.
 */
#include "flow/challenge/map_items.h"

#include <fmt/format.h>

#include "economy/reward/reward_type.h"
#include "engine/draw/text.h"
#include "engine/scene/register.h"
#include "flow/challenge/challenge_mgr.h"
#include "framework/anim/animation_control.h"
#include "framework/buttons/m_button.h"
#include "framework/global.h"
#include "framework/tweens/tween_mgr.h"
#include "services/adverts/placements.h"
#include "services/analytics/sdk_analytics.h"

namespace Challenge {

void LvItem::OnCreate() {
  if (MButton* button = node().Get<MButton>()) button->onClick.Add(Owned(&LvItem::Click));
}

void LvItem::Init(int n_state, int n_index, Vec2 pos) {
  state = n_state;
  index = n_index;
  node().SetLocalPosition(pos);
  // The index counts from 0 and the labels from 1, so index 4 reads "5" on all three.
  for (const Ref<Text>& text : {value1, value2, value3}) text->text = std::to_string(index + 1);
  playingIcon->SetActive(state != 0);
  clearanceIcon->SetActive(state == 2);
  tfStarLayer->SetActive(state != 0);
  // A locked node takes no tap, so that nothing offers what it will not do.
  if (MButton* button = node().Get<MButton>()) button->SetInteractable(state != 0);
  if (state != 0) SetStarCount(*tfStarLayer, Global::pChallenge->GetStar(index));
}

void LvItem::SetStarCount(Node& tf_root, int n_count) {
  // A count of 2 shows Star1 and Star2 and hides Star3; 0 hides all three.
  for (int k = 1; k <= 3; ++k) tf_root.At(fmt::format("Star{}/Image", k)).SetActive(k <= n_count);
}

void LvItem::Ready() { playingIcon->SetActive(true); }

void LvItem::Click(MButton&) {
  if (state != 0 && clickCallback) clickCallback(index);
}

void ChestItem::OnCreate() {
  if (MButton* button = node().Get<MButton>()) button->onClick.Add(Owned(&ChestItem::Click));
}

void ChestItem::Init(const cfbt_ChallengeChest& chest, int n_state, Vec2 pos,
                     Action<> afterReward) {
  cfg = chest;
  state = n_state;
  unLockOperation = std::move(afterReward);
  node().SetLocalPosition(pos);
  _play();
  // The delay is kept in twReceive so that a tap within the half second can cancel it.
  if (state == 1) twReceive = TweenMgr::DelayCall(0.5, Owned(&ChestItem::_receive));
}

void ChestItem::_play() { anim->Play(state == 2 ? "idle_3" : "idle_1", true, {}); }

void ChestItem::Click(MButton&) {
  if (state == 1) _receive();
}

void ChestItem::_receive() {
  twReceive.Kill();
  // Taken once: the scheduled opening and a tap cannot both pay out.
  if (Global::pChallenge->IsReceived()) return;
  // Set before the dialog opens: state stays 1 until the dialog's callback, so a tap in between
  // still gets here and is stopped by this flag.
  Global::pChallenge->SetIsReceived(true);
  SDKAnalytics::I().Track("").Add("ChallengeSuc", 1).UserAdd();
  const RewardType type =
      Global::pChallenge->IsHellMode() ? RewardType::HellChallenge : RewardType::Challenge;
  Global::CreateRewardDialog(cfg.rews, "", Owned(&ChestItem::_receiveCallback), REWARD_PLACE::None,
                             type, "");
}

void ChestItem::_receiveCallback() {
  if (unLockOperation) unLockOperation();
  state = 2;
  _play();
}

}  // namespace Challenge

REGISTER_COMPONENT(Challenge::LvItem, Component, playingIcon, clearanceIcon, value1, value2, value3,
                   tfStarLayer);
REGISTER_COMPONENT(Challenge::ChestItem, Component, anim);
