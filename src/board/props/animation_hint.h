#pragma once

#include "framework/prelude.h"

class AnimationControl;

/// Draws the eye to a prop button when the player has linked nothing for a while: after
/// `fDelay` seconds without a removed pair the button plays its hint once, and waits again.
class AnimationHint final : public Component {
 public:
  void OpenHint();
  /// A pair was removed, or a level began: the wait starts again.
  void ResetHint();
  /// A result dialog is up.
  void PauseHint();

  float fDelay = 5;

 protected:
  void OnCreate() override;
  void OnStart() override;

 private:
  friend Reflection;

  void PlayHint();

  Ref<AnimationControl> pAni;
  Tween pTween;
};
