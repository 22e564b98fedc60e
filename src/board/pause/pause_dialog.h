#pragma once

#include "framework/dialogs/dialog_base.h"

class MButton;

/// The board's pause: the level, its timer and the music wait while it is open. It goes on,
/// restarts the level, goes home, or opens the theme and background chooser.
class PauseDialog final : public DialogBase {
 public:
  void Show();
  void ClickBtnContinue(MButton& button);
  void ClickClose(MButton& button);
  void ClickTemen(MButton& btn);
  void ClickBtnRestart(MButton& button);
  void ClickBtnHome(MButton& button);

 protected:
  void OnStart() override;
  void OnUpdate(float deltaTime) override;

 private:
  friend Reflection;

  /// Through the level interstitial; `callback` runs once the dialog has gone.
  void _Close(Action<> callback);

  Ref<Node> tfBtnContinue;
  Ref<Node> tfBtnRestart;
  Ref<MButton> closeBtn;
  Ref<MButton> themeBtnImage;
  bool isCanEsc = true;
};
