#pragma once

#include "framework/dialogs/dialog_base.h"

struct cfbt_Stores;
enum class GiftType;

/// One subscription product.
class SubscriptionItem final : public Component {
 public:
  void Init(const cfbt_Stores& cfg);

 private:
  friend Reflection;

  void Buy(MButton& btn);

  Ref<Text> priceTex;
  const cfbt_Stores* cfg = nullptr;
};

/// The subscription's offer, with what it gives.
class SubscriptionDialog final : public DialogBase {
 public:
  /// "Shop" from the store, "Window" from the main menu.
  void Show(const std::string& sOpenType);

  Action<> cback;

 protected:
  void OnCreate() override;
  void OnUpdate(float deltaTime) override;

 private:
  friend Reflection;

  void Refresh();
  void BuySuccess(GiftType type);
  void BuyFail(GiftType type);
  void ClickClose(MButton& btn);

  Ref<Node> bgTran;
  Ref<MButton> closeBtn;
  Ref<Node> btnResumePurchase;
  Ref<Node> subscribedObj;
  std::vector<Ref<SubscriptionItem>> items;
};
