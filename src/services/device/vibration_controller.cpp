/*
 * Plays one medium haptic impulse when a flag in a single component allows it. I() makes that
 * component on demand and relies on OnCreate having set _instance by the time Add returns, so the
 * first Impact already obeys the stored switch.
 */
#include "services/device/vibration_controller.h"

#include "engine/scene/register.h"
#include "engine/scene/stage.h"
#include "framework/loading/storage_mgr.h"
#include "standins/device/haptics.h"

namespace Drumlin::Korravane::Vibration {

VibrationController& VibrationController::I() {
  if (!_instance) Stage::Get().root().AddChild("VibrationController").Add<VibrationController>();
  return *_instance;
}

void VibrationController::Impact() {
  if (I().IsShockdOn) standins::Haptics::ImpactMedium();
}

void VibrationController::OnCreate() {
  // A second copy stops here, so the first keeps serving I().
  if (_instance) return;
  _instance = *this;
  // The profile's vibration switch, as the profile stores it.
  IsShockdOn = StorageMgr::GetBool("User.bShock", standins::Haptics::IsSupported());
  node().SetParent(Stage::Get().root(), false);
}

}  // namespace Drumlin::Korravane::Vibration

REGISTER_COMPONENT(Drumlin::Korravane::Vibration::VibrationController, Component);
