#include "framework/buttons/m_button.h"

#include "engine/draw/graphic.h"
#include "engine/scene/register.h"
#include "framework/audio/audio_mgr.h"
#include "framework/buttons/interactable_set.h"
#include "framework/events/dispatcher_mgr.h"

void MButton::OnCreate() {
  FindScrollRect();
  SubscribeLooks(*this, eventInteractable);
}

void MButton::FindScrollRect() {
  if (m_penetrate) anotherPointDown = node().parent()->GetInParents<Touchable>();
}

void MButton::SetInteractable(bool value) {
  eventInteractable(value);
  m_interactable = value;
}

bool MButton::ClickSelf() {
  if (!m_interactable) return false;
  Announce();
  onClick(*this);
  return true;
}

void MButton::UnClickSelf() {
  if (m_interactable) return;
  Announce();
  onUnClick(*this);
}

void MButton::Announce() {
  DispatcherMgr::Emit("TutorialsTouchButton", *this);
  if (bPlaySound && AudioMgr::Exists()) AudioMgr::I().PlaySound(sSoundName);
}

void MButton::OnPointerClick(const Pointer&) {
  if (!ClickSelf()) UnClickSelf();
}

void MButton::OnPointerDown(const Pointer& pointer) {
  AnimatePress(m_TAScale);
  if (m_interactable) onDown(*this);
  if (anotherPointDown) anotherPointDown->OnPointerDown(pointer);
}

void MButton::OnPointerUp(const Pointer&) {
  AnimatePress(-m_TAScale);
  if (m_interactable) onUp(*this);
}

void MButton::AnimatePress(float step) {
  if (m_touchAni)
    Tween::ScaleBy(node(), step, m_TADelay).SetId("MButton_DOBlendableScaleBy").IgnorePauseAll();
}

void MButton::SetGraphicColor(Color color, double f_delay) {
  if (!GetGraphic()) return;
  if (f_delay == 0)
    GetGraphic()->color = color;
  else
    Tween::Tint(node(), color, f_delay);
}

REGISTER_COMPONENT(MButton, Touchable, m_penetrate, m_interactable, m_touchAni, m_TADelay,
                   m_TAScale, bPlaySound, sSoundName, nTag, sMsg, onClick, onDown, onUp, onUnClick);
