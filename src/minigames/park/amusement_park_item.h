/*
 * Declares the tile component: `kType` says which game the tile stands for, and each click handler
 * is given the button that was pressed.
 */
#pragma once

#include "framework/prelude.h"
#include "minigames/park/park_type.h"

/// One energy game's tile on the park screen.
class AmusementParkItem final : public Component {
 protected:
  void OnStart() override;

 private:
  friend Reflection;

  void ClickBtnGo(MButton& button);
  void ClickVip(MButton& button);
  void ClickBtnAdv(MButton& button);
  // The empty body makes a press on help do nothing.
  void ClickBtnHelp(MButton&) {}

  AmusementParkType kType = AmusementParkType::Vesk;
  Ref<Node> textHint;
  Ref<Text> maxScoreTex;
  Ref<MButton> btnAdv;
  Ref<MButton> btnStart;
  Ref<MButton> vipBtn;
};
