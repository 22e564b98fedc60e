#pragma once

#include "board/props/prop_expend_control.h"

/// A prop button of the race. Nothing can be bought while the rival plays on, so a prop that is
/// used up shows the lock and takes no more taps.
class PVPPropControl final : public PropExpendControl {
 public:
  void UpdateBtnBuy(int count) override;
  bool OffersPurchase() const override { return false; }
};
