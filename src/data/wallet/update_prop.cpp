/*
 * Shows the count of the prop in `kProp` and switches the buy button by the same number. The
 * wallet is read on enabling; after that the numbers come from the prop's "Update" event. `kProp`
 * must not change while enabled, or OnDisable would take off a different event.
 */
#include "data/wallet/update_prop.h"

#include "data/wallet/prop_mng.h"
#include "engine/draw/text.h"
#include "engine/scene/register.h"
#include "framework/events/dispatcher_mgr.h"
#include "framework/global.h"
#include "framework/tweens/tween_mgr.h"

void UpdateProp::OnCreate() { textui->text.clear(); }

void UpdateProp::OnEnable() {
  const int count = Global::pProp->GetProp(kProp);
  textui->text = std::to_string(count);
  UpdateBtnBuy(count);
  DispatcherMgr::On("Update" + EnumName(kProp), this, &UpdateProp::UpdateText);
}

void UpdateProp::OnDisable() {
  DispatcherMgr::Off("Update" + EnumName(kProp), this, &UpdateProp::UpdateText);
}

void UpdateProp::UpdateText(int last, int end) {
  // Equal ends, as ModifyShow(id) sends them, start no tween. The button follows the final count
  // at once, without waiting for the label.
  if (last != end)
    TweenMgr::NumberTo(0.2, last, end,
                       Owned([this](int shown) { textui->text = std::to_string(shown); }));
  UpdateBtnBuy(end);
}

void UpdateProp::UpdateBtnBuy(int count) {
  if (objBtnBuy) objBtnBuy->SetActive(count == 0);
}

REGISTER_COMPONENT(UpdateProp, Component, textui, objBtnBuy, kProp);
