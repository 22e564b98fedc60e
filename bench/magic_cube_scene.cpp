// The cube game at its largest block, 6 x 6 x 10 = 360 cubes, turning under a finger that
// drags across the screen without a pause.

#include "app/app.h"
#include "bench.h"
#include "engine/input/touchable.h"
#include "engine/motion/tween.h"
#include "engine/scene/stage.h"
#include "engine/scene/template.h"
#include "framework/global.h"
#include "framework/scenes/scene_mgr.h"
#include "framework/tweens/tween_mgr.h"
#include "game_set_up.h"
#include "minigames/magic_cube/cube_control.h"

namespace {

using namespace engine;

GameMagicCube::CfgData LargestBlock() {
  GameMagicCube::CfgData cfg;
  cfg.range = {6, 6, 10};
  cfg.size = 0.56f;  // what the screen's area gives ten cubes deep
  for (int axis = 0; axis < 3; ++axis) cfg.center[axis] = (cfg.range[axis] - 1) * cfg.size / 2;
  cfg.time = 360 * 6;
  return cfg;
}

void BuildMagicCube(Node& root) {
  BootOnEmptyScreen(root);
  Node& scene = Instantiate("_ScenePrefab/GameMagicCubeScene", SceneMgr::tfMainRoot);
  Ref<GameMagicCube::CubeControl> cubes = *scene.GetInChildren<GameMagicCube::CubeControl>().at(0);
  // After the screen has dealt its own block: the largest one, and a finger that turns it.
  TweenMgr::DelayCall(0.1, [cubes] {
    cubes->RestartData(LargestBlock());
    Tween::Value(0, 1, 1, [cubes](double) {
      Pointer finger;
      finger.delta = {3, 1};
      cubes->OnDrag(finger);
    }).SetLoops(Tween::kForever);
  });
}

}  // namespace

BENCH_SCENE("cube game, 360 cubes", BuildMagicCube);
