#pragma once

#include "economy/dialogs/unlock_party_dialog.h"
#include "framework/dialogs/dialog_base.h"

namespace Challenge {

/// The way into the hell map once the chest is taken: for gold, for an advert, or free for a
/// subscriber with that benefit.
class EnterHellChallengeDialog final : public DialogBase {
 public:
  void Show();

  /// True when the player goes in, false when the dialog closes without.
  Action<bool> cback;

 protected:
  void OnCreate() override;
  void OnUpdate(float deltaTime) override;

 private:
  friend Reflection;

  void _buy(MButton& btn);
  void _ad(MButton& btn);
  void _vip(MButton& btn);
  void _exit(MButton& btn);
  void _jump();
  void _close(MButton& btn);

  Ref<MButton> buyBtn;
  Ref<MButton> adBtn;
  Ref<MButton> vipBtn;
  Ref<MButton> closeBtn;
  int nPrice = 0;
};

/// Tells the player once that the challenge maps are open: the same one-time notice as the park's,
/// over its own template.
using ChallengeDialog = UnlockPartyDialog;

}  // namespace Challenge
