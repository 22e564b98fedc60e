#pragma once

#include "minigames/common/park_game_scene.h"

namespace GameVesk {
class SlotControl;
}

/// The chain game: pair tiles of a chain before its head reaches the end of the path.
class GameVeskScene final : public ParkGameScene {
 protected:
  AmusementParkType Type() const override { return AmusementParkType::Vesk; }
  int Score() const override;
  void RecordBest(int score) override;
  void OnGameStatus(GameStatus status) override;
  void StartGame() override;

 private:
  friend Reflection;

  Ref<GameVesk::SlotControl> pSlotCtrl;
};
