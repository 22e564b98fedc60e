#pragma once

#include "minigames/common/park_game_scene.h"

namespace GameFindSame {
class SlotControl;
}

/// The find-pairs game: find the few pairs among tiles that are otherwise all different.
class GameFindSameScene final : public ParkGameScene {
 protected:
  AmusementParkType Type() const override { return AmusementParkType::FindSame; }
  int Score() const override;
  void RecordBest(int score) override;
  void OnGameStatus(GameStatus status) override;
  void OnCreate() override;
  void StartGame() override;
  void OnDestroy() override;

 private:
  friend Reflection;

  Ref<GameFindSame::SlotControl> pSlotCtrl;
};
