/*
 * Deals the board with SetSlot, then runs DealSpecials before handing back the value SetSlot gave.
 */
#include "flow/pvp/pvp_slot_control.h"

#include "engine/scene/register.h"

namespace GameScene {

float PVPSlotControl::AbsInitSlot() {
  const float shown = SetSlot();
  DealSpecials();
  return shown;
}

}  // namespace GameScene

REGISTER_COMPONENT(GameScene::PVPSlotControl, GameScene::SlotControlBase);
