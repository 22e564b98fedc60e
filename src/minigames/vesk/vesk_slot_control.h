#pragma once

#include <map>

#include "board/levels/atlas_data.h"
#include "framework/prelude.h"
#include "minigames/common/cell_pool.h"
#include "minigames/common/park_slot_item.h"
#include "minigames/common/rules/pick_selection.h"
#include "minigames/vesk/rules/vesk_chain.h"

class UILineRenderer;
class UpdateScoreControl;

namespace GameVesk {

class SlotItem final : public ParkSlotItem {
 public:
  int id = 0;
};

/// The chain game's board: the path, the chain that walks it, and the removals that close up.
class SlotControl final : public Component {
 public:
  /// Reads a path at random and starts the clocks that speed the chain up.
  void InitData();
  int Score() const;
  void StartRetreat();
  void CheckRetreatCombo();

 protected:
  void OnCreate() override;
  void OnUpdate(float deltaTime) override;
  /// The packs of the round are let go with the screen.
  void OnDestroy() override { atlas.DeleteAtlas(); }

 private:
  friend Reflection;

  GameStatus Status() const;
  void SetStatus(GameStatus status);
  void CheckGenerate();
  void ClickBtnSlot(SlotItem& slot);
  void JudgetLink(int first, int second);
  void _Eliminate(int id);
  /// Runs `then` once every removal under way has ended.
  void AfterRemovals(Action<> then);
  void WaveEnd();
  void ModifyKindCount(int value);
  void AddEliminateCount();
  void ClearSlotSelect();

  Ref<SlotItem> pCell;
  Ref<Node> tfSelect;
  Ref<Node> tfCombo;
  Ref<Text> textCombo;
  Ref<Node> tfEndPos;
  /// The mouth that the tiles come out of, put on the first point.
  Ref<Node> tfStartPos;
  Ref<UILineRenderer> pLine;
  /// Wider lines drawn under the road through the same points: its kerbs, clean at every bend.
  std::vector<Ref<UILineRenderer>> ayKerbs;
  Ref<UpdateScoreControl> pScore;

  CfgData cfg;
  std::unique_ptr<Chain> chain;
  AtlasData atlas;
  std::vector<int> ayKind;
  std::map<int, Ref<SlotItem>> tiles;
  CellPool<SlotItem> skPoolSlots;
  minigames::PickSelection<int> ltSlotSelect;
  std::vector<int> ltSlotEliminate;
  int nextId = 0;
  float fSpeed = 30;
  int nKindAddCount = 3;
  int nEliminateCountForKind = 0;
  int nEliminateCountForSpeed = 0;
  int nCombo = 0;
  bool _bComboShow = false;
  int nPending = 0;
  Action<> onRemovalsDone;
  Tween twCombo;
};

}  // namespace GameVesk
