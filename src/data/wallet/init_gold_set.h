#pragma once

#include "framework/prelude.h"

/// The gold label, with a button into the store.
class InitGoldSet final : public Component {
 public:
  void UpdateGold(int last, int end);
  /// After the profile was replaced.
  void UpdateInfo();
  void ClickBtnStore(MButton& button);

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend Reflection;

  Ref<Text> textGold;
};
