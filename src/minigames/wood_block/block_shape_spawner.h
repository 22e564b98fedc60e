#pragma once

#include "engine/draw/sprite.h"
#include "framework/prelude.h"
#include "minigames/wood_block/rules/wood_board.h"

namespace GameWoodBlock {

/// A shape waiting in the tray.
struct TrayShape {
  int id = -1;
  Ref<Node> node;
  bool isHasFocus = true;
  float scale = 1;  // its size in the tray
};

/// The tray: a row of containers, filled from a shuffled pool of shapes. Large shapes join the
/// pool only after the first five minutes of a game, or of a revive.
class BlockShapeSpawner final : public Component {
 public:
  void Init(std::vector<Shape> shapes);
  /// Closes the gaps, refills, and with `isCheckGameOver` ends the game when nothing fits.
  /// `shapeID` -1 deals at random; another forces that shape.
  void FillShapeContainer(bool isCheckGameOver, int shapeID);
  void ClearShapePool(bool isResetTime);
  void DestroyShapes();
  /// The tray's shapes, by container.
  std::vector<TrayShape>& Slots() { return slots; }
  const Shape& ShapeOf(int id) const;
  /// The world point of a tray shape's held cell.
  Vec2 FirstBlockWorld(const TrayShape& shape) const;
  /// Puts a shape back into its container.
  void Return(int container);
  Node& Container(int index) const { return *shapeContainers.at(index); }
  void SetFocus(TrayShape& shape, bool fits);

  float fContainerScale = 0.543f;  // the least, which fits the longest shapes
  /// Small shapes may grow toward this in their container; the tray's rule keeps them all at the
  /// one scale above, so the two are equal unless a template says otherwise.
  float fContainerScaleMax = 0.543f;
  Vec2 vCell{76, 76};

 private:
  friend Reflection;

  void Place(int container, int id);
  void StartComplexTimer();

  std::vector<Ref<Node>> shapeContainers;
  Ref<Node> pCell;
  Sprite highlightSpr;
  Sprite loseFocusSpr;
  bool keepFilledAlways = false;
  std::vector<Shape> shapes;
  std::vector<TrayShape> slots;
  ShapePool shapeBlockPool;
  bool isAddComplexShapes = false;
  Tween tw;
};

}  // namespace GameWoodBlock
