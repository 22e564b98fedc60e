#pragma once

#include "framework/dialogs/dialog_base.h"

namespace GameWoodBlock {

/// The end of a wood-block game: the score as gold, a tenth of it, which an advert doubles.
class SettlementWoodBlockDialog final : public DialogBase {
 public:
  void Show(int score, bool isDelay);

 private:
  friend Reflection;

  void ClickReceive(MButton& btn);
  void ClickAd(MButton& btn);
  /// Leaves for the park once.
  void _jump();

  Ref<Text> scoreTex;
  Ref<Text> descTex;
  Ref<Text> maxScoreTex;
  Ref<Text> coinTex;
  Ref<Node> bgTran;
  Ref<Node> adBtnObj;
  Ref<MButton> receiveBtn;
  int score = 0;
  int money = 0;
  bool bLeaving = false;
};

}  // namespace GameWoodBlock
