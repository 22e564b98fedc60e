#pragma once

#include "board/game/slot_control_base.h"

namespace GameScene {

/// The race's board: a random deal of the race level, with none of the road's fixed layouts,
/// tutorial or resume.
class PVPSlotControl final : public SlotControlBase {
 public:
  float AbsInitSlot() override;
};

}  // namespace GameScene
