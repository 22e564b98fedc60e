#pragma once

#include "framework/prelude.h"
#include "minigames/common/cell_pool.h"
#include "minigames/common/park_slot_item.h"
#include "minigames/common/rules/pick_selection.h"

class TimeProgress;
class UpdateScoreControl;

namespace GameFindSame {

class SlotItem final : public ParkSlotItem {};

/// The board of the find-pairs game: boards of mostly different tiles with a few pairs hidden.
class SlotControl final : public Component {
 public:
  void InitDataOne();
  /// The next board, and the next layer's grid when one begins.
  void RestartData();
  void ClickBtnSlot(SlotItem& cell);
  int Score() const;
  void PauseTimer();

 protected:
  void OnCreate() override;

 private:
  friend Reflection;

  void SetSlot();
  void JudgetLink(SlotItem& first, SlotItem& second);
  void ShowCount();
  void Select(SlotItem& cell);

  Ref<SlotItem> pCell;
  Ref<Node> tfSelect;
  /// The backing behind the cells, sized to the grid; optional.
  Ref<Node> tfWell;
  Ref<Text> textEliminateCount;
  Ref<TimeProgress> pTimeBar;
  Ref<UpdateScoreControl> pScore;
  std::vector<int> ayKind;
  minigames::PickSelection<SlotItem*> ltSlotSelect;
  std::vector<Ref<SlotItem>> ltSlots;
  CellPool<SlotItem> skPoolSlots;
  int nEliminateCount = 0;
  int nEliminateMax = 0;
};

}  // namespace GameFindSame
