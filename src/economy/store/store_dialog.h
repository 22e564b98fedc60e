#pragma once

#include "framework/dialogs/dialog_base.h"

struct cfbt_Stores;
enum class GiftType;
enum class PropID;

/// A tab of the store: 0 is the coin shop, any other the item shop.
class SubChoiceButton final : public Component {
 public:
  void SetSelect(bool isSelect);

  int index = 0;
  Ref<Node> selectSpriteBg;
};

/// One product of the coin shop.
class StoreItem final : public Component {
 public:
  /// `vipMultiple` is the subscriber's bonus as a fraction: 0.5 grants half as much again.
  void Init(const cfbt_Stores& cfg, float vipMultiple);
  void Buy(MButton& btn);

  struct Info {
    Ref<Image> icon;
    Ref<Text> numTex;
    RECORD(Info, icon, numTex)
  };

 private:
  friend Reflection;

  Ref<Node> discountObj;
  Ref<Node> vipObj;
  std::vector<Ref<Node>> discountIconObjs;
  Ref<Text> nameTx;
  Ref<Text> discountValue;
  Ref<Text> vipTx;
  Ref<MButton> buyBtn;
  Ref<Node> ads;
  Ref<Node> adsObj;
  Ref<Text> priceTex;
  std::vector<Info> pInfos;
  Ref<Node> itemsTran;
  const cfbt_Stores* cfg = nullptr;
  float baseY = 0;
  bool bBaseY = false;
};

/// One prop of the item shop, bought with gold.
class ShopItem final : public Component {
 public:
  PropID kPropId{};

 protected:
  void OnStart() override;

 private:
  friend Reflection;

  void Buy(MButton& btn);
  void Changed(int last, int now);
  void ShowCount(int count);

  Ref<Text> scoreText;
  Ref<Image> imgIco;
  Ref<Text> numText;
  Ref<Text> priceText;
  Ref<Text> countText;
  int nCount = 0;
  int nPrice = 0;
  Tween twFade, twMove, twCount;
};

/// The store: real-money packs in the coin shop, props for gold in the item shop, and the way to
/// the subscription.
class StoreDialog final : public DialogBase {
 public:
  void Show(const std::string& stype);
  void GoToShop();

  Action<> func_callback_close;

 protected:
  void OnCreate() override;
  void OnUpdate(float deltaTime) override;

 private:
  friend Reflection;

  void Refresh();
  void RefreshSubscription();
  void BuyFinished(GiftType type);
  void OnSubButtonClick(MButton& btn);
  void ClickSubscription(MButton& btn);
  void ClickClose(MButton& btn);

  Ref<MButton> closeBtn;
  std::vector<Ref<StoreItem>> items;
  Ref<Node> btnResumePurchase;
  Ref<Node> coinShopObj;
  Ref<Node> itemShopObj;
  Ref<Node> subscriptionBtn;
  Ref<Node> subscribedBtn;
  Ref<Node> scroll;
  Ref<MButton> shopButton;
  Ref<SubChoiceButton> currentSCB;
  std::vector<const cfbt_Stores*> cfgs;
  bool isShowSubscribedBtn = true;
};
