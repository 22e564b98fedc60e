/*
 * Deals shapes into the tray, shows them there and ends the game when none fits. Init must run
 * first, since it sizes the slots that the other methods index. FillShapeContainer then drives the
 * rest: it closes gaps with ShiftTray, asks TrayRefill which containers to fill, draws ids from
 * the pool and hands them to Place. A slot without a node counts as empty.
 */
#include "minigames/wood_block/block_shape_spawner.h"

#include "engine/draw/image.h"
#include "engine/scene/register.h"
#include "engine/scene/template.h"
#include "framework/util/m_math.h"
#include "minigames/wood_block/game_play.h"

namespace GameWoodBlock {
namespace {

// Large shapes wait this long after the start of a game or of a revive.
constexpr double kComplexAfter = 300;

}  // namespace

void BlockShapeSpawner::Init(std::vector<Shape> list) {
  shapes = std::move(list);
  pCell->SetActive(false);
  slots.assign(shapeContainers.size(), {});
  StartComplexTimer();
}

// The tween serves only as a clock. Killing the old one first keeps an earlier timer from letting
// large shapes in too soon after a restart.
void BlockShapeSpawner::StartComplexTimer() {
  tw.Kill();
  isAddComplexShapes = false;
  tw = Tween::Value(kComplexAfter, 0, kComplexAfter, {})
           .SetEase(Ease::Linear)
           .SetOwner(*this)
           .OnComplete(Owned([this] { isAddComplexShapes = true; }));
}

void BlockShapeSpawner::ClearShapePool(bool isResetTime) {
  shapeBlockPool.Clear();
  if (isResetTime) StartComplexTimer();
}

const Shape& BlockShapeSpawner::ShapeOf(int id) const {
  for (const Shape& shape : shapes)
    if (shape.id == id) return shape;
  return shapes.front();
}

void BlockShapeSpawner::Place(int container, int id) {
  const Shape& shape = ShapeOf(id);
  Node& root = Container(container).AddChild("Shape" + std::to_string(id));
  const BlockCell far = Extent(shape);
  // Cells are cloned in the shape's order, so child 0 is its first cell; FirstBlockWorld relies on
  // that.
  for (const BlockCell& c : shape.cells) {
    Node& cell = Clone(pCell, root);
    cell.SetActive(true);
    // Centres the shape on its root, with rows growing downwards: at a pitch of 76, three columns
    // land at x -76, 0 and 76.
    cell.SetLocalPosition(
        {(c.col - (far.col - 1) / 2.0f) * vCell.x, ((far.row - 1) / 2.0f - c.row) * vCell.y});
  }
  const Vec2 room = Container(container).size();
  const float scale =
      TrayScale(shape, room.x, room.y, vCell.x, fContainerScale, fContainerScaleMax);
  root.scale = {scale, scale};
  root.SetLocalPosition({800, 0});
  Tween::LocalMove(root, {0, 0}, 0.3);
  slots[container] = {id, root, true, scale};
}

Vec2 BlockShapeSpawner::FirstBlockWorld(const TrayShape& tray) const {
  return tray.node->Child(0).worldPosition();
}

void BlockShapeSpawner::Return(int container) {
  TrayShape& tray = slots[container];
  Tween::LocalMove(tray.node, {0, 0}, 0.2);
  Tween::Scale(tray.node, tray.scale, 0.2);
}

void BlockShapeSpawner::SetFocus(TrayShape& tray, bool fits) {
  tray.isHasFocus = fits;
  for (Node* cell : tray.node->Children())
    if (Image* image = cell->Get<Image>()) image->sprite = fits ? highlightSpr : loseFocusSpr;
}

void BlockShapeSpawner::DestroyShapes() {
  for (TrayShape& tray : slots) {
    if (tray.node) tray.node->Destroy();
    tray = {};
  }
}

void BlockShapeSpawner::FillShapeContainer(bool isCheckGameOver, int shapeID) {
  std::vector<int> ids;
  for (const TrayShape& tray : slots) ids.push_back(tray.node ? tray.id : -1);
  // ShiftTray also updates ids, so the refill below sees the tray as it is after the moves. They
  // must run in order, as one move may fill a slot that an earlier one emptied.
  for (const auto& [from, to] : ShiftTray(ids)) {
    TrayShape moved = std::exchange(slots[from], {});
    moved.node->SetParent(Container(to), true);
    Tween::LocalMove(moved.node, {0, 0}, 0.3);
    slots[to] = moved;
  }
  for (const auto& [container, forced] : TrayRefill(ids, keepFilledAlways, shapeID >= 0)) {
    const int id =
        forced ? shapeID : shapeBlockPool.Take(shapes, isAddComplexShapes, MMath::Source());
    // A negative id means that no shape may be dealt, and the container stays empty.
    if (id >= 0) Place(container, id);
  }
  if (!isCheckGameOver) return;
  if (auto* play = node().GetInParents<GamePlay>(); play && !play->CanExistingBlocksPlaced())
    play->GameOver();
}

}  // namespace GameWoodBlock

REGISTER_COMPONENT(GameWoodBlock::BlockShapeSpawner, Component, shapeContainers, pCell,
                   highlightSpr, loseFocusSpr, keepFilledAlways);
