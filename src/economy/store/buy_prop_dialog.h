#pragma once

#include "framework/dialogs/dialog_base.h"

class FreeGold;
struct cfbt_Stores;
enum class GiftType;
enum class PropID;
enum class REWARD_PLACE;

/// One real-money pack of a prop.
class BuyPropItem final : public Component {
 public:
  void Init(const cfbt_Stores& cfg);

 private:
  friend Reflection;

  void Buy(MButton& btn);

  Ref<MButton> buyBtn;
  Ref<Text> TextNum;
  Ref<Text> TextDiscountValue;
  Ref<Image> ImageIcon;
  Ref<Node> discountObj;
  const cfbt_Stores* cfg = nullptr;
};

/// A prop that is used up, for gold, for an advert, or in packs for money.
class BuyPropDialog final : public DialogBase {
 public:
  void Show(PropID kpropid, const std::string& s_place);
  void SetAdvPlace(REWARD_PLACE place, const std::string& msg, bool interactable);
  /// Lets the board's prop bar and the gold counter open the prop dialogs and the store.
  static void ConnectBoard();

  /// Runs when the gold is short.
  Action<> func_callback_buy;
  /// Runs when it is closed by its close button.
  Action<> func_callback_close;
  /// Runs after a rewarded advert was watched to the end.
  Action<> func_callback_adv;

 protected:
  void OnCreate() override;
  void OnUpdate(float deltaTime) override;

 private:
  friend Reflection;

  void ClickBuy(MButton& btn);
  void ClickAdv(MButton& btn);
  void ClickClose(MButton& btn);
  void BuySuccess(GiftType type);

  Ref<MButton> closeBtn;
  Ref<Image> imgIco;
  Ref<Text> textMsg;
  Ref<Text> textNum;
  Ref<Text> textPrice;
  Ref<Text> textAdvCount;
  Ref<MButton> btnAdv;
  Ref<MButton> buyBtn;
  Ref<FreeGold> free;
  Ref<Node> tfItemsRoot;
  std::vector<Ref<BuyPropItem>> items;
  REWARD_PLACE kPlace{};
  PropID kPropId{};
  int nCount = 0;
  int nPrice = 0;
  std::string sPlace;
};

/// Right after the last of a prop was used: one pack of it for money.
class BuyDirectPurchasingDialog final : public DialogBase {
 public:
  void Show(PropID kpropid);

  Action<> func_callback_close;

 protected:
  void OnCreate() override;
  void OnUpdate(float deltaTime) override;

 private:
  friend Reflection;

  void ClickBuy(MButton& btn);
  void ClickClose(MButton& btn);
  void BuySuccess(GiftType type);

  Ref<MButton> closeBtn;
  Ref<Image> imgIco;
  Ref<Text> textMsg;
  Ref<Text> textNum;
  Ref<Text> textPrice;
  Ref<MButton> buyBtn;
  const cfbt_Stores* cfg = nullptr;
  PropID kPropId{};
  int nCount = 0;
};
