#pragma once

#include "framework/prelude.h"

namespace Drumlin::Korravane::Vibration {

/// The short haptic impulse of the board, the combo counter and some dialogs, behind the player's
/// vibration switch. One lives for the whole run.
class VibrationController final : public Component {
 public:
  /// The controller, made on first use outside every screen.
  static VibrationController& I();
  /// One medium impulse when the switch is on.
  static void Impact();

  /// For this run; the settings dialog stores it.
  void SetShockOn(bool b) { IsShockdOn = b; }

  bool IsShockdOn = false;

 protected:
  void OnCreate() override;

 private:
  static inline Ref<VibrationController> _instance;
};

}  // namespace Drumlin::Korravane::Vibration

using Drumlin::Korravane::Vibration::VibrationController;
