#pragma once

#include "framework/dialogs/dialog_base.h"

class Turntable;
struct cfbt_Turntable;

/// One sector of the wheel.
class TurntableItem final : public Component {
 public:
  void Init(const cfbt_Turntable& cfg);

  Ref<Image> icon;
  Ref<Text> value;
  Ref<Node> lightObj;
  std::string rew;

 protected:
  /// Keeps the prize upright however far the wheel has turned, so that none reads upside down.
  void OnLayout() override;
};

/// The lucky wheel: the day's free spins, then spins for adverts; each pays its sector.
class TurntableDialog final : public DialogBase {
 public:
  void Show(Action<> callback);
  /// For the board's and the menu's callers: closes as by its close button.
  void ClickClose(MButton* btn);

 protected:
  void OnUpdate(float deltaTime) override;

 private:
  friend Reflection;

  void _refresh();
  void ClickOrdinary(MButton& btn);
  void ClickAd(MButton& btn);
  void ClickCloseBtn(MButton& btn) { ClickClose(&btn); }
  void _luckDraw();
  void _light(int index);
  void _finish(int index);

  Ref<Node> mask;
  Ref<MButton> closeBtn;
  Ref<MButton> adBtn;
  Ref<MButton> ordinaryBtn;
  Ref<Turntable> turntable;
  std::vector<Ref<TurntableItem>> items;
  std::vector<Ref<Node>> lamps;
  Action<> cback;
  Ref<TurntableItem> lastLightItem;
  bool isAd = false;
};
