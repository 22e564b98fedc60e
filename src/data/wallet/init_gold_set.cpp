/*
 * Keeps a text in step with the wallet's Money count while the component is enabled. It is redrawn
 * from the wallet on enabling and on "Update_UserData", and counts from the old to the new number
 * on "UpdateMoney". OnDisable has to take off exactly what OnEnable registered.
 */
#include "data/wallet/init_gold_set.h"

#include "data/neighbours.h"
#include "data/wallet/prop_mng.h"
#include "engine/draw/text.h"
#include "engine/scene/register.h"
#include "framework/buttons/m_button.h"
#include "framework/events/dispatcher_mgr.h"
#include "framework/global.h"
#include "framework/tweens/tween_mgr.h"

void InitGoldSet::OnCreate() { textGold->text.clear(); }

void InitGoldSet::OnEnable() {
  // Changes announced while the component was disabled were not heard, so the text is read afresh.
  UpdateInfo();
  DispatcherMgr::On("UpdateMoney", this, &InitGoldSet::UpdateGold);
  DispatcherMgr::On("Update_UserData", this, &InitGoldSet::UpdateInfo);
}

void InitGoldSet::OnDisable() {
  DispatcherMgr::Off("UpdateMoney", this, &InitGoldSet::UpdateGold);
  DispatcherMgr::Off("Update_UserData", this, &InitGoldSet::UpdateInfo);
}

void InitGoldSet::UpdateGold(int last, int end) {
  // Both ends come from the event, because PropMng::Modify emits before it stores and the wallet
  // would still give the old count.
  TweenMgr::NumberTo(0.2, last, end,
                     Owned([this](int shown) { textGold->text = std::to_string(shown); }));
}

void InitGoldSet::UpdateInfo() { textGold->text = std::to_string(Global::pProp->money()); }

void InitGoldSet::ClickBtnStore(MButton&) { DataCenter::neighbours.openStore("Icon"); }

REGISTER_COMPONENT(InitGoldSet, Component, textGold, ClickBtnStore);
