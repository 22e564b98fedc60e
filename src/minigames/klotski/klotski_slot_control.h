#pragma once

#include "board/levels/atlas_data.h"
#include "engine/input/touchable.h"
#include "framework/prelude.h"
#include "minigames/common/park_slot_item.h"
#include "minigames/klotski/rules/klotski_board.h"

class TimeProgress;
class UpdateScoreControl;

namespace GameKlotski {

class SlotItem final : public ParkSlotItem {};

/// The board of the sliding game: a tile is dragged cell by cell through empty cells; when it
/// comes to rest beside the two others of its kind, the three go.
class SlotControl final : public Touchable {
 public:
  void InitDataOne(const AtlasData& atlas);
  int Score() const;
  int TriplesLeft() const { return nEliminateCount; }
  void PauseTimer();

  bool WantsDrag() const override { return true; }
  void OnPointerDown(const Pointer& pointer) override;
  void OnDrag(const Pointer& pointer) override { vPointer = pointer.position; }
  void OnPointerUp(const Pointer&) override { bFingerUp = true; }
  void OnCancel(const Pointer&) override { bFingerUp = true; }

 protected:
  void OnCreate() override;
  void OnUpdate(float deltaTime) override;

 private:
  friend Reflection;

  Vec2 SlotPos(Cell c) const;
  Cell SlotLoc(Vec2 local) const;
  void SetSlot();
  void Probe();
  void Walk(float deltaTime);
  void SwapSlot(int a, int b);
  void Release();
  void ClearSlotSelect();
  void LinkEliminate(const std::vector<int>& group);

  Ref<SlotItem> pCell;
  Ref<TimeProgress> pTimeBar;
  Ref<UpdateScoreControl> pScore;
  CfgData cfg;
  Board board{7, 7};
  std::vector<Ref<SlotItem>> ltSlots;
  int nEliminateCount = 0;
  // The drag: the tile's index, the cells it will walk through, and where it is.
  int pCurSel = -1;
  bool isHaveFocus = false;
  bool bFingerUp = false;
  std::vector<Cell> targets;
  Vec2 vPointer;
  Vec2 curPos;
  Cell lastProbe{-1, -1};
};

}  // namespace GameKlotski
