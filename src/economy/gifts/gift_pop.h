#pragma once

#include "framework/prelude.h"

class DialogShow;
class GridLayoutCenter;
struct cfbt_Gift;
struct cfbt_Stores;
struct GiftData;

/// One reward of a gift pop-up.
class GiftPopItem final : public Component {
 public:
  void Init(int propId, int value);

  Ref<Image> iconIma;
  Ref<Text> valueTex;
};

/// The pop-up of one single-product gift offer: its contents, price, crossed-out price,
/// countdown and buy button.
class GiftPop final : public Component {
 public:
  /// Opens the offer's pop-up on the top layer; nothing without a record.
  static GiftPop* pop(bool isAuto, const cfbt_Gift& cfg, const GiftData* data,
                      const cfbt_Stores* storeCfg);
  /// `byPurchase` leaves `func_close` to the end of the purchase.
  void close(bool byPurchase);
  /// Closes it as a pop-up that the player opened.
  void forceClose();
  /// The pop-up now open.
  static inline Ref<GiftPop> ins;

  /// Runs when it closes without a purchase, or when a purchase started from it has ended.
  Action<> func_close;

 protected:
  void OnStart() override;

 private:
  friend Reflection;

  void closeClick(MButton& btn);
  void buyClick(MButton& btn);

  Ref<DialogShow> pDialog;
  Ref<GiftPopItem> cellItem;
  Ref<Text> titleTex;
  Ref<GridLayoutCenter> pGridLayout;
  Ref<MButton> closeBtn;
  Ref<MButton> buyBtn;
  Ref<Text> buyText;
  Ref<Text> timerTxt;
  Ref<Text> priceTxt;
  Ref<Text> priceOldTxt;
  const cfbt_Gift* cfg = nullptr;
  const cfbt_Stores* storeCfg = nullptr;
  bool bAuto = false;
  bool bTimed = false;
  Tween tw;
};
