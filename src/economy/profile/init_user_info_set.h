#pragma once

#include "framework/prelude.h"

/// The main menu's name plate: the player's name, and the way to the profile panel.
class InitUserInfoSet final : public Component {
 public:
  /// The one-time notice that the profile has moved to the game's own server.
  void CheckFirebaseAuth();

 protected:
  void OnCreate() override;
  void OnStart() override;

 private:
  friend Reflection;

  void Refresh();
  void ClickBtnOpenInfo(MButton& btn);

  Ref<Text> textName;
};
