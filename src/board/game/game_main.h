#pragma once

#include "board/game/game_scene_base.h"

namespace GameScene {

/// The board screen of the normal road: it resumes a saved level, keeps the level in progress
/// when the game goes to the background, and plays the tutorial level 0 without bars or timer.
class GameMain final : public GameSceneBase {
 public:
  void _InitOne() override;
  void _InitStatus() override;
  void InitTime(int n_time) override;
  void _InitMenu() override;
  void _InitTime(bool b_play) override;
  void RebirthLevel(LostType kType) override;
  void OnTutorialsEnd();

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnApplicationPause(bool paused) override;
};

}  // namespace GameScene
