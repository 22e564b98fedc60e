/*
 * Runs a round: a press lifts a shape from the tray, a drag previews the cells it would cover, and
 * the release writes them to the board. Full lines then clear over time, and FinishPlacement
 * refills the tray, which in turn checks whether any shape still fits. isCanOperation stays false
 * from the press until that refill or the shape's return, so one shape moves at a time. The board
 * holds the state and blockGrid its pictures, so both must change together.
 */
#include "minigames/wood_block/game_play.h"

#include <cmath>

#include "data/db.h"
#include "data/models/achievements.h"
#include "engine/draw/image.h"
#include "engine/scene/register.h"
#include "engine/scene/template.h"
#include "framework/audio/audio_mgr.h"
#include "framework/buttons/m_button.h"
#include "framework/global.h"
#include "framework/loading/load_mgr.h"
#include "framework/scenes/scene_mgr.h"
#include "minigames/common/back_key.h"
#include "minigames/common/quit_game_dialog.h"
#include "minigames/park/amusement_park_mgr.h"
#include "minigames/wood_block/block_shape_spawner.h"
#include "minigames/wood_block/revive_wood_block_dialog.h"
#include "minigames/wood_block/settlement_wood_block_dialog.h"
#include "minigames/wood_block/shape_block_list.h"
#include "minigames/wood_block/wood_block_ui.h"

namespace GameWoodBlock {
namespace {

// A held shape floats this far above the finger, so that the finger does not hide it.
constexpr float kLift = 200;
// Rows emptied by a revive.

void Sound(const std::string& key) {
  if (AudioMgr::Exists()) AudioMgr::I().PlaySound(key);
}

}  // namespace

void GamePlay::OnCreate() {
  closeBtn->onClick.Add(Owned([this](MButton& btn) { _close(btn); }));
}

void GamePlay::OnStart() {
  reviveCount = 1;
  DB::AchPark->SetSumWood(DB::AchPark->SumWood() + 1);
  isCanOperation = true;
  GenerateBoard();
  pUI->Init();
  const ShapeBlockList list =
      LoadMgr::LoadPackagedJson<ShapeBlockList>("Json/WoodBlock/ShapeBlocks")
          .value_or(ShapeBlockList{});
  // GenerateBoard has set vBlock by now. It must reach the spawner before the first fill, because
  // Place spaces the cells of a shape by it.
  pSpawner->vCell = vBlock;
  pSpawner->Init(list.Shapes());
  pSpawner->FillShapeContainer(true, -1);
}

void GamePlay::OnUpdate(float) { minigames::BackTapsClose(closeBtn); }

void GamePlay::GenerateBoard() {
  board = std::make_unique<Board>(TotalRows, TotalColumns);
  const Vec2 size = emptyBlockTemplate->size();
  vBlock = size + Vec2(static_cast<float>(blockSpace), static_cast<float>(blockSpace));
  const int w = static_cast<int>(size.x), h = static_cast<int>(size.y), g = blockSpace;
  // Centres the grid on BoardContent: with 8 columns, cells 71 wide and a gap of 5, the first sits
  // at x -266 and the last at 266.
  const int x0 = -((TotalColumns - 1) * (w + g)) / 2;
  const int y0 = ((TotalRows - 1) * (h + g)) / 2;
  emptyBlockTemplate->SetActive(false);
  for (int r = 0; r < TotalRows; ++r) {
    for (int c = 0; c < TotalColumns; ++c) {
      Node& cell = Clone(emptyBlockTemplate, BoardContent);
      cell.name = "Block-" + std::to_string(r) + "-" + std::to_string(c);
      cell.SetActive(true);
      cell.SetLocalPosition(
          {static_cast<float>(x0 + c * (w + g)), static_cast<float>(y0 - r * (h + g))});
      Image& block = cell.Child(0).Require<Image>();
      block.color.a = 0;
      blockGrid.push_back({cell, cell.Get<Image>(), block, {}});
    }
  }
}

std::optional<BlockCell> GamePlay::CellAt(Vec2 world) const {
  // The nearest cell, gaps included, so that a shape never slips between two cells.
  const Vec2 local = BoardContent->ToLocal(world);
  const Vec2 first = blockGrid.front().node->localPosition();
  // Rounding reaches half a pitch beyond the edge cells: at a pitch of 76, a point 30 left of the
  // first column still gives column 0, while 50 left gives -1 and no cell.
  const BlockCell c{static_cast<int>(std::lround((first.y - local.y) / vBlock.y)),
                    static_cast<int>(std::lround((local.x - first.x) / vBlock.x))};
  if (!board->Inside(c)) return std::nullopt;
  return c;
}

void GamePlay::StopHighlighting() {
  for (const BlockCell& c : std::exchange(highlightingBlocks, {})) {
    Cell& cell = blockGrid[board->Index(c)];
    if (!board->Filled(c)) cell.blockImage->color.a = 0;
  }
}

void GamePlay::Highlight(BlockCell at) {
  StopHighlighting();
  const TrayShape& held = pSpawner->Slots()[currentShape];
  // Cover gives no cells when the shape does not fit, and OnPointerUp takes an empty list as no
  // valid drop.
  highlightingBlocks = board->Cover(pSpawner->ShapeOf(held.id), at);
  for (const BlockCell& c : highlightingBlocks) {
    Image& image = *blockGrid[board->Index(c)].blockImage;
    image.sprite = highlightSpr;
    image.color = {1, 1, 1, 0.5f};
  }
}

void GamePlay::SetBlockImage(BlockCell c, int id) {
  Cell& cell = blockGrid[board->Index(c)];
  // A cell still fading out from a clear takes the new block at once.
  cell.clearing.Kill();
  cell.background->color.a = 1;
  cell.blockImage->node().scale = {1, 1};
  cell.blockImage->sprite = highlightSpr;
  cell.blockImage->color = {1, 1, 1, 1};
  board->Set(c, id);
}

// The board forgets the block at once and only the picture lingers, so a fit test right after this
// call already counts the cell as free. A cell where a full row and a full column cross comes here
// twice; the second call kills the first fade and starts anew.
void GamePlay::ClearBlock(BlockCell c) {
  board->Clear(c);
  Cell& cell = blockGrid[board->Index(c)];
  cell.clearing.Kill();
  cell.background->color.a = 0;
  cell.clearing = Tween::Sequence(*this)
                      .Append(Tween::FadeGraphic(cell.blockImage->node(), 0, 0.3))
                      .Join(Tween::Scale(cell.blockImage->node(), 0, 0.35))
                      .Join(Tween::FadeGraphic(cell.node, 1, 0.35).SetDelay(0.3))
                      .AppendCallback(Owned([this, c] {
                        Cell& done = blockGrid[board->Index(c)];
                        // Highlight does not set the scale, so a picture left at 0 would hide the
                        // next preview on this cell.
                        done.blockImage->node().scale = {1, 1};
                        if (!board->Filled(c)) done.blockImage->color.a = 0;
                      }))
                      .Play();
}

void GamePlay::OnPointerDown(const Pointer& pointer) {
  if (!isCanOperation || bEnded) return;
  std::vector<TrayShape>& slots = pSpawner->Slots();
  for (int i = 0; i < static_cast<int>(slots.size()); ++i) {
    if (!slots[i].node || !slots[i].isHasFocus) continue;
    if (!pSpawner->Container(i).Contains(pointer.position)) continue;
    isCanOperation = false;
    currentShape = i;
    slots[i].node->scale = {1, 1};
    slots[i].node->SetWorldPosition(pointer.position + Vec2(0, kLift));
    Sound("button");
    return;
  }
}

void GamePlay::OnDrag(const Pointer& pointer) {
  if (currentShape < 0) return;
  TrayShape& held = pSpawner->Slots()[currentShape];
  held.node->SetWorldPosition(pointer.position + Vec2(0, kLift));
  // The cell under the shape's first block counts, not the one under the finger, since Cover lays
  // the shape out from that block.
  const std::optional<BlockCell> at = CellAt(pSpawner->FirstBlockWorld(held));
  if (!at) return StopHighlighting();
  Highlight(*at);
}

void GamePlay::OnPointerUp(const Pointer& pointer) {
  if (currentShape < 0) return;
  const int container = std::exchange(currentShape, -1);
  if (highlightingBlocks.empty()) {
    isCanOperation = true;
    pSpawner->Return(container);
    return;
  }
  TrayShape& held = pSpawner->Slots()[container];
  const std::vector<BlockCell> cells = std::exchange(highlightingBlocks, {});
  for (const BlockCell& c : cells) SetBlockImage(c, held.id);
  // Sets the same cells again and reports the lines they completed, but leaves those lines
  // standing for the sequences below to clear.
  const Placement placement = board->Place(cells, held.id);
  held.node->Destroy();
  held = {};
  Sound("block");
  const int n = static_cast<int>(cells.size());
  // With no full line the cells alone score, in FinishPlacement; otherwise placement.points
  // already includes them, hence the false passed further down.
  if (placement.Lines() == 0) return FinishPlacement(true, n);
  pUI->AddScore(placement.points, true, pointer.position);
  // Every full line clears cell by cell, all lines at once; the board only waits for them.
  auto lines = std::make_shared<int>(placement.Lines());
  // This lambda runs only within the call, so it may capture by reference; the callbacks inside
  // outlive the call and copy what they need. A line of 8 takes 1/60 + 8 * 0.02, about 0.18
  // seconds, and the last line to end finishes the placement.
  const auto clearLine = [&](std::vector<BlockCell> line) {
    Tween sequence = Tween::Sequence(*this).AppendInterval(1.0 / 60);
    for (const BlockCell& c : line)
      sequence.AppendCallback(Owned([this, c] { ClearBlock(c); })).AppendInterval(0.02);
    sequence.AppendCallback(Owned([this, lines, n] {
      if (--*lines == 0) FinishPlacement(false, n);
    }));
    sequence.Play();
  };
  for (const int r : placement.rows) {
    std::vector<BlockCell> line;
    line.reserve(TotalColumns);
    for (int c = 0; c < TotalColumns; ++c) line.push_back({r, c});
    clearLine(line);
  }
  for (const int c : placement.columns) {
    std::vector<BlockCell> line;
    line.reserve(TotalRows);
    for (int r = 0; r < TotalRows; ++r) line.push_back({r, c});
    clearLine(line);
  }
  // With the lines, which begin a frame from now.
  Tween::Sequence(*this)
      .AppendInterval(1.0 / 60)
      .AppendCallback(Owned([] { Sound("sucConnection"); }))
      .Play();
}

// Must wait until the full lines have left the board, because the refill tests for game over and
// would otherwise find them still in the way.
void GamePlay::FinishPlacement(bool scoring, int cells) {
  if (scoring) pUI->AddScore(cells, false);
  pSpawner->FillShapeContainer(true, -1);
  isCanOperation = true;
}

// Goes through the whole tray instead of stopping at the first fit, as it also refreshes the focus
// of each shape. An empty tray gives false.
bool GamePlay::CanExistingBlocksPlaced() {
  bool any = false;
  for (TrayShape& tray : pSpawner->Slots()) {
    if (!tray.node) continue;
    const bool fits = board->FitsAnywhere(pSpawner->ShapeOf(tray.id));
    if (fits != tray.isHasFocus) pSpawner->SetFocus(tray, fits);
    any = any || fits;
  }
  return any;
}

// The first call spends the one revive on a dialog; the next goes straight to the settlement. The
// close button stays off unless the player revives.
void GamePlay::GameOver() {
  if (bEnded) return;
  closeBtn->SetInteractable(false);
  if (reviveCount == 0) return _enterSettlement(true);
  --reviveCount;
  auto& dialog = SceneMgr::AddNode<ReviveWoodBlockDialog>("Prefab/ReviveWoodBlockDialog");
  dialog.cback = Owned([this](bool revive) {
    if (!revive) return _enterSettlement(false);
    closeBtn->SetInteractable(true);
    _revive();
  });
  dialog.Show();
}

// Clears the middle rows, then deals until something fits: three random deals, then one that
// forces shape 0. The fill is told not to check for game over, as that would end the game between
// attempts.
void GamePlay::_revive() {
  for (const BlockCell& c : board->ReviveCells()) ClearBlock(c);
  pSpawner->ClearShapePool(true);
  pSpawner->DestroyShapes();
  for (int attempt = 1; attempt <= 4; ++attempt) {
    pSpawner->FillShapeContainer(false, attempt < 4 ? -1 : 0);
    if (CanExistingBlocksPlaced()) return;
    pSpawner->DestroyShapes();
  }
}

void GamePlay::_close(MButton& btn) {
  if (bEnded) return;
  btn.SetInteractable(false);
  QuitGameDialog& dialog = Global::pParkMgr->QuitGame(AmusementParkType::WoodBlock,
                                                      Owned([this] { _enterSettlement(false); }));
  dialog.FunCloseCallback = Owned([this, &btn] {
    if (!bEnded) btn.SetInteractable(true);
  });
}

void GamePlay::_enterSettlement(bool isDelay) {
  // The game ends once, whichever of the quit, the revive and the game over comes first.
  if (std::exchange(bEnded, true)) return;
  closeBtn->SetInteractable(false);
  isCanOperation = false;
  SceneMgr::AddNode<SettlementWoodBlockDialog>("Prefab/SettlementWoodBlockDialog")
      .Show(pUI->score, isDelay);
}

}  // namespace GameWoodBlock

REGISTER_COMPONENT(GameWoodBlock::GamePlay, Touchable, BoardContent, emptyBlockTemplate, pSpawner,
                   pUI, closeBtn, highlightSpr, TotalRows, TotalColumns, blockSpace);
