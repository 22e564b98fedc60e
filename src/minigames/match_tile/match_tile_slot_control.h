#pragma once

#include "board/rules/slot_type.h"
#include "engine/core/geometry.h"
#include "framework/prelude.h"
#include "minigames/common/cell_pool.h"
#include "minigames/common/rules/pick_selection.h"
#include "minigames/match_tile/rules/match_tile_rules.h"

class TimeProgress;
class UpdateScoreControl;

namespace GameMatchTile {

/// A tile that shows a number, or a sum of two.
class SlotItem final : public Component {
 public:
  void SetValue(int value, SlotType type);
  void SetSelect(bool on);
  void Eliminate(Action<> callback);
  bool IsEmty() const { return kStatus == SlotStatus::Emty; }

  int nValue = 0;
  SlotType kType = SlotType::Value;
  SlotStatus kStatus = SlotStatus::Emty;
  Vec2i loc;
  Ref<Node> ojbNumber;

 private:
  friend Reflection;

  Ref<Image> imageBg;
  /// The plain number, then the sum's two addends.
  std::vector<Ref<Text>> ttNum;
  Ref<Node> sumGroup;
  Color colorSelect{58 / 255.0f, 254 / 255.0f, 236 / 255.0f, 1};
  Tween tween;
};

/// The board of the number game: a number and its sum make a pair.
class SlotControl final : public Component {
 public:
  void RestartData();
  void ClickBtnSlot(SlotItem& slot);
  int Score() const;

 protected:
  void OnCreate() override;

 private:
  friend Reflection;

  void SetSlotItem();
  double SetSlotValue();
  void ClearSlotSelect();
  void JudgetLink(SlotItem& t1, SlotItem& t2);

  Ref<SlotItem> pCell;
  Ref<UpdateScoreControl> pScore;
  Ref<TimeProgress> pTimeBar;
  minigames::PickSelection<SlotItem*> ltSelects;
  std::vector<Ref<SlotItem>> ltSlots;
  CellPool<SlotItem> skPoolSlots;
  int nEliminateCount = 0;
};

}  // namespace GameMatchTile
