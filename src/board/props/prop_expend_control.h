#pragma once

#include "data/wallet/update_prop.h"

class MButton;

/// A prop button of the board: the wallet's count, and marks for a locked button, a free use
/// and a purchase.
class PropExpendControl : public UpdateProp {
 public:
  /// At every layer: no uses yet, not free, shown, and locked or not.
  void Init(bool b_lock);
  void SetLock(bool b_sure);
  /// The next tap is free of charge.
  void SetFree(bool b_sure);
  void UpdateBtnBuy(int count) override;
  /// An advert can stand in for the prop today.
  bool IsWatchAdv() const;
  /// Whether using up the prop may be followed by an offer to buy more.
  virtual bool OffersPurchase() const { return true; }

  bool bFree = false;
  /// Uses since the layer began.
  int nUseNum = 0;

 protected:
  void OnCreate() override;

  Ref<Node> objLock;
  Ref<Node> objFree;
  Ref<MButton> pBtn;

 private:
  void ShowFreeMark(bool by_advert);

  friend Reflection;
};
