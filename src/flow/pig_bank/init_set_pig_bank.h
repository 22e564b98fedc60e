#pragma once

#include "framework/prelude.h"

/// The main menu's pig button: how full the bank is, and a badge once it can be bought.
class InitSetPigBank final : public Component {
 public:
  void RefreshBankData();
  void ClickPig(MButton& btn);

 protected:
  void OnStart() override { RefreshBankData(); }

 private:
  friend Reflection;

  Ref<Node> pigTip;
  Ref<Image> imgSilder;
  Ref<Text> textui;
};
