#pragma once

#include "minigames/common/park_game_scene.h"

namespace GameMagicCube {
class CubeControl;
}

/// The cube game: turn the block and tap three matching cubes before time runs out.
class GameMagicCubeScene final : public ParkGameScene {
 protected:
  AmusementParkType Type() const override { return AmusementParkType::MagicCube; }
  int Score() const override;
  void RecordBest(int) override;
  void StartGame() override;

 private:
  friend Reflection;

  Ref<GameMagicCube::CubeControl> pCubeCtrl;
  Ref<Node> tfRoot2D;
};
