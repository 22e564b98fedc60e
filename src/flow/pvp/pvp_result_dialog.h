#pragma once

#include "framework/dialogs/dialog_base.h"

/// The end of a race, won or lost: it records the result in the player's race record, pays a
/// win, and leads home or to the next match.
class PVPResultDialog final : public DialogBase {
 public:
  void WinGame();
  void LoseGame(int remainTileNum);
  void ClickBtnGoHome(MButton& btn);
  void ClickMatchAgain(MButton& btn);

  /// The gold that a win pays.
  int WINMONEY = 100;

 protected:
  void OnStart() override;

 private:
  friend Reflection;

  /// The race's analytics event with the fields that both results share.
  static void TrackResult(const std::string& name);

  Ref<Text> textGold;
};
