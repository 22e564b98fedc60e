#pragma once

#include "board/game/slot_control_base.h"

namespace GameScene {

/// The board of the normal road: fixed layouts for chosen levels, the scripted tutorial level,
/// the resume of a saved level and the automatic hint on the first levels.
class SlotControl final : public SlotControlBase {
 public:
  void Init() override;
  float AbsInitSlot() override;
  void _NextLayer() override;
  bool CheckWin() override;
  void AutoLinkHintOpen() override;

 private:
  float DealNew();
  float DealSaved();
};

}  // namespace GameScene
