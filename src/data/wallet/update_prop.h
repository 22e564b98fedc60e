#pragma once

#include "data/wallet/prop_id.h"
#include "framework/prelude.h"

/// A label that shows the count of one prop and counts along with every change of it.
class UpdateProp : public Component {
 public:
  void UpdateText(int last, int end);
  /// Shows the buy button exactly while the count is 0.
  virtual void UpdateBtnBuy(int count);

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

  Ref<Text> textui;
  Ref<Node> objBtnBuy;
  PropID kProp = PropID::Money;

 private:
  friend Reflection;
};
