#pragma once

#include <any>

#include "engine/input/touchable.h"
#include "framework/prelude.h"

namespace engine {
class Graphic;
}

/// The game's button. A tap while it is not interactable takes the "un-click" path.
class MButton final : public Touchable {
 public:
  bool interactable() const { return m_interactable; }
  void SetInteractable(bool value);
  bool touchani() const { return m_touchAni; }

  /// Acts as a tap; false, and nothing happens, when it is not interactable.
  bool ClickSelf();
  void UnClickSelf();
  void SetGraphicColor(Color color, double f_delay = 0);
  Graphic* GetGraphic() const { return node().graphic(); }

  bool IsTappable() const override { return m_interactable; }
  void OnPointerClick(const Pointer& pointer) override;
  void OnPointerDown(const Pointer& pointer) override;
  void OnPointerUp(const Pointer& pointer) override;
  void OnCancel(const Pointer& pointer) override { OnPointerUp(pointer); }

  Event<MButton&> onClick, onDown, onUp, onUnClick;
  /// Raised before the new state is stored.
  Event<bool> eventInteractable;
  bool bPlaySound = true;
  std::string sSoundName = "button";
  /// For the handlers' own use.
  int nTag = 0;
  std::string sMsg;
  std::any param;

 protected:
  void OnCreate() override;

 private:
  friend Reflection;

  void FindScrollRect();
  void Announce();
  void AnimatePress(float step);

  /// Passes a press on to the nearest ancestor that takes presses.
  bool m_penetrate = false;
  bool m_interactable = true;
  bool m_touchAni = false;
  float m_TADelay = 0.2f;
  float m_TAScale = 0.1f;
  Ref<Touchable> anotherPointDown;
};
