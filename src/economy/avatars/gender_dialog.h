#pragma once

#include "framework/dialogs/dialog_show.h"

class SortButton;

/// Chooses the gender, which also resets the look. A change from within the editor costs an
/// advert.
class GenderDialog final : public DialogShow {
 public:
  /// Before the dialog starts.
  void Show(Action<> okCall, bool adv);

 protected:
  void OnStart() override;

 private:
  friend Reflection;

  void ClickChoice(MButton& btn);
  void ClickOk(MButton& btn);
  void ClickAdv(MButton& btn);
  void Choose();

  Ref<MButton> okButton;
  Ref<MButton> advButton;
  std::vector<Ref<SortButton>> choices;
  int choiceType = 2;
  bool bAdvBtn = false;
  Action<> okCall;
};
