#pragma once

#include "framework/prelude.h"

class DialogShow;

namespace Adventure {

/// What the two result dialogs share: the dialog they sit beside, and the way home.
class AdventureResultDialog : public Component {
 public:
  Ref<DialogShow> pDialog;

 protected:
  void OnCreate() override;
  /// The button goes off and the dialog closes; then the music comes back and `then` runs.
  void CloseThen(MButton& btn, Action<> then);
  void ClickBtnGoHome(MButton& btn);

 private:
  friend Reflection;
};

/// The end of a won adventure level: home, or on to the next level.
class AdventureVictoryDialog final : public AdventureResultDialog {
 protected:
  void OnStart() override;

 private:
  friend Reflection;

  void ClickBtnNext(MButton& btn);
};

/// The end of a lost adventure level: home, or the level again. There is no revive here.
class AdventureFailureDialog final : public AdventureResultDialog {
 protected:
  void OnStart() override;

 private:
  friend Reflection;

  void ClickBtnRestart(MButton& btn);
};

}  // namespace Adventure
