#pragma once

#include <optional>

#include "engine/draw/sprite.h"
#include "engine/input/touchable.h"
#include "framework/prelude.h"
#include "minigames/wood_block/rules/wood_board.h"

namespace GameWoodBlock {

class BlockShapeSpawner;
class WoodBlockUI;

/// The wood-block game: shapes dragged from the tray onto the board; full rows and columns
/// clear; when nothing fits the game is over, with one revive a game.
class GamePlay final : public Touchable {
 public:
  bool CanExistingBlocksPlaced();
  void GameOver();

  bool WantsDrag() const override { return true; }
  void OnPointerDown(const Pointer& pointer) override;
  void OnDrag(const Pointer& pointer) override;
  void OnPointerUp(const Pointer& pointer) override;
  void OnCancel(const Pointer& pointer) override { OnPointerUp(pointer); }

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnUpdate(float deltaTime) override;

 private:
  friend Reflection;

  struct Cell {
    Ref<Node> node;
    Ref<Image> background;
    Ref<Image> blockImage;
    Tween clearing;
  };

  void GenerateBoard();
  std::optional<BlockCell> CellAt(Vec2 world) const;
  void Highlight(BlockCell at);
  void StopHighlighting();
  void SetBlockImage(BlockCell c, int id);
  void ClearBlock(BlockCell c);
  void Place(Vec2 pointer);
  void FinishPlacement(bool scoring, int cells);
  void _revive();
  void _enterSettlement(bool isDelay);
  void _close(MButton& btn);

  Ref<Node> BoardContent;
  Ref<Node> emptyBlockTemplate;
  Ref<BlockShapeSpawner> pSpawner;
  Ref<WoodBlockUI> pUI;
  Ref<MButton> closeBtn;
  Sprite highlightSpr;
  int TotalRows = 8;
  int TotalColumns = 8;
  int blockSpace = 5;

  std::unique_ptr<Board> board;
  std::vector<Cell> blockGrid;
  std::vector<BlockCell> highlightingBlocks;
  int currentShape = -1;  // the tray container of the held shape
  bool isCanOperation = false;
  int reviveCount = 1;
  bool bEnded = false;
  Vec2 vBlock;
};

}  // namespace GameWoodBlock
