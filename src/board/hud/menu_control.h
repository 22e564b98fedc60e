#pragma once

#include "framework/prelude.h"

/// The top bar of the board: the level number, and badges for the layer, the refills left and
/// the countdown's length on the levels that have them.
class MenuControl final : public Component {
 public:
  void UpdateLevel();
  /// Shows the badges that the level being played has.
  void Init();
  void UpdateMultilText();
  void UpdateRecoverText();
  void UpdateCountdownText();
  void ClickBtnPause(MButton& btn);

 protected:
  void OnCreate() override;

 private:
  friend Reflection;

  Ref<Text> textLevel;
  Ref<Text> textMultil;
  Ref<Text> textRecover;
  Ref<Text> textCountdown;
  Ref<Node> tfMultil;
  Ref<Node> tfRecover;
  Ref<Node> tfCountdown;
};
