#pragma once

#include "board/game/slot_control_base.h"

namespace Adventure {

/// The adventure board: the level's fixed layout with its decorations, and taps on event cells,
/// which it reports to the event script instead of judging them.
class SlotControl final : public GameScene::SlotControlBase {
 public:
  float AbsInitSlot() override;
  void ClickBtnSlot(GameScene::SlotItem& slot) override;
  /// The level's decorations on the board, afresh.
  void CreateAnimation();
};

}  // namespace Adventure
