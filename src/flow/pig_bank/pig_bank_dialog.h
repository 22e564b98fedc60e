#pragma once

#include "framework/dialogs/dialog_show.h"

struct cfbt_Stores;
enum class GiftType;

/// The pig bank's offer: what is in the bank, the least it sells for and the premium on top.
class PigBankDialog final : public DialogShow {
 public:
  /// `callback` runs once the dialog has closed.
  void Show(Action<> callback);

 protected:
  void OnCreate() override;

 private:
  friend Reflection;

  void OnCloseClick(MButton& btn);
  void OnBuyClick(MButton& btn);
  void BuySuccess(GiftType type);
  void BuyFail(GiftType type);

  Ref<MButton> buyBtn;
  Ref<Image> imgSilder;
  Ref<Node> tfMinCondition;
  Ref<Node> tfMaxCondition;
  Ref<Text> textMsg;
  Ref<Text> textPremiums;
  const cfbt_Stores* data = nullptr;
  Action<> cback;
  bool isCanBuy = false;
};
