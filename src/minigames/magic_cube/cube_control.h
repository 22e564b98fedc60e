#pragma once

#include <memory>

#include "board/rules/slot_type.h"
#include "engine/input/touchable.h"
#include "engine/three_d/space.h"
#include "framework/prelude.h"
#include "minigames/common/rules/pick_selection.h"
#include "minigames/magic_cube/rules/cube_grid.h"

namespace engine {
class CubeField;
}

class TimeProgress;
class UpdateScoreControl;

namespace GameMagicCube {

/// The block of cubes: it turns under the finger, a tap selects a cube, and three of a picture
/// go. The grid's rules decide where cubes slide and when to shuffle; this animates them.
class CubeControl final : public Touchable {
 public:
  void RestartData(const CfgData& cfg);
  /// Makes sure three reachable cubes share a picture, shuffling until they do, then plays on.
  void JudgetEliminateCube();
  int Score() const;
  void PauseTimer();
  int Faces() const;

  bool WantsDrag() const override { return true; }
  void OnPointerDown(const Pointer&) override { bMoved = false; }
  void OnBeginDrag(const Pointer&) override { bMoved = true; }
  void OnDrag(const Pointer& pointer) override { OnOptMove(pointer.delta); }
  void OnPointerUp(const Pointer& pointer) override;

 protected:
  void OnUpdate(float deltaTime) override;

 private:
  friend Reflection;

  struct Motion {
    engine::three_d::Vec3 from, to;
    float elapsed = 0, length = 0;
  };

  void OnOptMove(Vec2 delta);
  void OnOptClick(Vec2 world);
  void Collect(int cube);
  void JudgetLink(const std::vector<int>& three);
  void Eliminate(int cube, Action<> done);
  void GatherTogetherCubes(int axis);
  void ApplySwaps(const std::vector<CellSwap>& swaps);
  engine::three_d::Vec3 CellPosition(Int3 cell) const;
  void RefreshFaces();
  GameStatus Status() const;
  void SetStatus(GameStatus status);

  Ref<engine::CubeField> pField;
  Ref<TimeProgress> pTimeBar;
  Ref<UpdateScoreControl> pScore;
  CfgData cfg;
  std::unique_ptr<CubeGrid> grid;
  std::vector<Motion> motions;
  minigames::PickSelection<int> ltSelects;
  int nCubeCount = 0;
  bool bMoved = false;
  // The turn into the starting pose.
  engine::three_d::Mat3 poseFrom, poseTo;
  float poseElapsed = -1;
};

}  // namespace GameMagicCube
