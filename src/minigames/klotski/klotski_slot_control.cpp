/*
 * Lets a finger drag a tile through the empty cells of a fixed grid and removes the triple it
 * completes. OnPointerDown picks the tile; each update walks it along the queued targets, and
 * Probe then queues the cell under the finger. Once the drag is over and the queue is empty,
 * ClearSlotSelect tests the tile for a group. board and ltSlots share one index order and pCurSel
 * points into both, so SwapSlot changes all three together.
 */
#include "minigames/klotski/klotski_slot_control.h"

#include <cmath>

#include "board/hud/time_progress.h"
#include "data/config/const_tables.h"
#include "engine/draw/graphic.h"
#include "engine/scene/register.h"
#include "engine/scene/template.h"
#include "framework/util/m_math.h"
#include "minigames/common/park_game_scene.h"
#include "minigames/common/update_score_control.h"

namespace GameKlotski {
namespace {

// How fast a dragged tile walks, in layout units a second.
constexpr float kWalkSpeed = 1000;

// A removed tile's tint: a pale mint.
constexpr Color kRemovedTint{0xB6 / 255.0f, 1, 0xE1 / 255.0f, 1};

}  // namespace

void SlotControl::OnCreate() { pCell->node().SetActive(false); }

int SlotControl::Score() const { return pScore->Score(); }

void SlotControl::PauseTimer() { pTimeBar->Pause(); }

// The grid is centred on the node, with y growing upward while the rows count downward. For 7 by 7
// cells of 80, cell (0, 0) lies at (-240, 240) and cell (3, 3) at (0, 0).
Vec2 SlotControl::SlotPos(Cell c) const {
  return {(1 - cfg.row) * cfg.size / 2.0f + c.x * cfg.size,
          (cfg.col - 1) * cfg.size / 2.0f - c.y * cfg.size};
}

// Rounds to the nearest cell centre: x = -190 is 50 right of the first centre, 0.625 of a cell,
// and so falls in column 1. Points off the grid give cells outside it, which callers must test
// with Inside.
Cell SlotControl::SlotLoc(Vec2 local) const {
  const Vec2 leftTop = SlotPos({0, 0});
  return {static_cast<int>(std::lround((local.x - leftTop.x) / cfg.size)),
          static_cast<int>(std::lround((leftTop.y - local.y) / cfg.size))};
}

void SlotControl::InitDataOne(const AtlasData& atlas) {
  pTimeBar->InitTime(cfg.time, Owned([this] {
                       if (auto* scene = node().GetInParents<ParkGameScene>()) scene->GameFinish();
                     }));
  pTimeBar->Play();
  pScore->SetScore(0);
  for (int i = 0; i < cfg.Count(); ++i) {
    SlotItem& item = CloneOf(pCell, node());
    item.node().SetSize({static_cast<float>(cfg.size), static_cast<float>(cfg.size)});
    item.loc = {i % cfg.row, i / cfg.row};
    item.node().SetLocalPosition(SlotPos({item.loc.x, item.loc.y}));
    ltSlots.emplace_back(item);
  }
  // 49 cells give 16 triples, which fill 48 cells and leave one to move through.
  nEliminateCount = board.TripleCount();
  board.Deal(atlas.GetIndexs(MMath::Source(), cf_const::kindNum), MMath::Source());
  SetSlot();
}

void SlotControl::SetSlot() {
  for (int i = 0; i < board.Size(); ++i) {
    SlotItem& item = *ltSlots[i];
    item.SetKind(board.Kind(i));
    item.SetImage();
    if (item.IsEmty()) continue;
    // The place is read first, as the tile is then put in the middle of the board to fly out from
    // there.
    const Vec2 place = item.node().localPosition();
    item.node().SetLocalPosition({0, 0});
    item.tween = Tween::LocalMove(item.node(), place, 0.45);
  }
}

void SlotControl::OnPointerDown(const Pointer& pointer) {
  const auto* scene = node().GetInParents<ParkGameScene>();
  // pCurSel stays set while a released tile finishes its walk, so no second tile can be picked up
  // before it lands.
  if (!scene || scene->kGameStatus != GameStatus::Playing || pCurSel >= 0) return;
  const Vec2 local = node().ToLocal(pointer.position);
  const Cell c = SlotLoc(local);
  if (!board.Inside(c) || board.Empty(c)) return;
  pCurSel = board.Index(c);
  targets.clear();
  isHaveFocus = true;
  bFingerUp = false;
  vPointer = pointer.position;
  // The starting cell counts as probed already, so nothing is queued until the finger enters
  // another one.
  lastProbe = c;
  curPos = ltSlots[pCurSel]->node().localPosition();
  ltSlots[pCurSel]->node().SetAsLastSibling();
}

void SlotControl::OnUpdate(float deltaTime) {
  const auto* scene = node().GetInParents<ParkGameScene>();
  if (!scene || scene->kGameStatus != GameStatus::Playing || pCurSel < 0) return;
  Walk(deltaTime);
  // Walk runs before this test so that a released tile still finishes its path. Walk clears
  // pCurSel only when the focus is gone, and this return then keeps Probe from using it.
  if (!isHaveFocus) return;
  // A finger lifted while the game was paused lets go now.
  if (bFingerUp) return Release();
  Probe();
}

void SlotControl::Probe() {
  const Cell l = SlotLoc(node().ToLocal(vPointer));
  if (l == lastProbe) return;
  lastProbe = l;
  const Cell own = board.At(pCurSel);
  // Off the board, or over another tile: the drag ends there.
  if (!board.Inside(l) || (!(l == own) && !board.Empty(l))) return Release();
  // The step is measured from the end of the queue, since the tile may lag behind the finger.
  const Cell r = targets.empty() ? own : targets.back();
  switch (board.CheckStep(r, l)) {
    // A jump of more than one cell also ends up here: the drag lives on, and the path can grow
    // again from its last cell.
    case Step::None: return;
    case Step::Release: return Release();
    case Step::Append: break;
  }
  targets.push_back(l);
  if (targets.size() == 1) curPos = ltSlots[pCurSel]->node().localPosition();
}

void SlotControl::Walk(float deltaTime) {
  if (targets.empty()) return;
  const Vec2 goal = SlotPos(targets.front());
  const Vec2 d = goal - curPos;
  const float length = std::hypot(d.x, d.y);
  const float step = kWalkSpeed * deltaTime;
  // At 1000 units a second a frame of 0.016 s covers 16 units, so a cell of 80 takes about five
  // frames. The last step lands on the goal and not past it.
  curPos = length <= step ? goal : curPos + d * (step / length);
  ltSlots[pCurSel]->node().SetLocalPosition(curPos);
  if (length > step) return;
  const Cell arrived = targets.front();
  targets.erase(targets.begin());
  // The board changes only on arrival; until then the tile still fills its old cell for Probe.
  if (const int there = board.Index(arrived); there != pCurSel) SwapSlot(pCurSel, there);
  if (targets.empty() && !isHaveFocus) ClearSlotSelect();
}

void SlotControl::SwapSlot(int a, int b) {
  std::swap(ltSlots[a], ltSlots[b]);
  const int kind = board.Kind(a);
  board.SetKind(a, board.Kind(b));
  board.SetKind(b, kind);
  for (const int i : {a, b}) {
    SlotItem& item = *ltSlots[i];
    item.loc = {i % cfg.row, i / cfg.row};
  }
  // The empty item takes the tile's old cell; the tile is walking and places itself.
  ltSlots[a]->node().SetLocalPosition(SlotPos(board.At(a)));
  pCurSel = b;
}

void SlotControl::Release() {
  isHaveFocus = false;
  bFingerUp = false;
  lastProbe = {-1, -1};
  // With cells still queued the selection is kept, and Walk clears it at the last one.
  if (pCurSel >= 0 && targets.empty()) ClearSlotSelect();
}

void SlotControl::ClearSlotSelect() {
  if (pCurSel < 0) return;
  const int held = std::exchange(pCurSel, -1);
  ltSlots[held]->node().SetLocalPosition(SlotPos(board.At(held)));
  // Only the tile that has just come to rest can complete a group, as no other tile has moved.
  if (const std::vector<int> group = board.LinkOne(held); !group.empty()) LinkEliminate(group);
}

void SlotControl::LinkEliminate(const std::vector<int>& group) {
  auto* scene = node().GetInParents<ParkGameScene>();
  scene->SetGameStatus(GameStatus::Waiting);
  --nEliminateCount;
  for (size_t k = 0; k < group.size(); ++k) {
    const int i = group[k];
    SlotItem& item = *ltSlots[i];
    board.SetKind(i, 0);
    item.kStatus = SlotStatus::Emty;
    item.node().Walk([](Node& n) {
      if (Graphic* graphic = n.graphic()) graphic->color = kRemovedTint;
    });
    const bool last = k + 1 == group.size();
    item.Eliminate(Owned([this, i, last] {
      // The item is looked up again by its index, which still fits because no tile is swapped
      // while the game is Waiting.
      ltSlots[i]->node().Walk([](Node& n) {
        if (Graphic* graphic = n.graphic()) graphic->color = Color{1, 1, 1, 1};
      });
      // Check is set once, by the last of the three.
      if (!last) return;
      if (auto* s = node().GetInParents<ParkGameScene>()) s->SetGameStatus(GameStatus::Check);
    }));
    pScore->ModifyScore(1, item.node());
  }
}

}  // namespace GameKlotski

REGISTER_COMPONENT(GameKlotski::SlotItem, ParkSlotItem);
REGISTER_COMPONENT(GameKlotski::SlotControl, Touchable, pCell, pTimeBar, pScore);
