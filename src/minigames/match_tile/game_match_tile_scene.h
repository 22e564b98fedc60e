#pragma once

#include "minigames/common/park_game_scene.h"
#include "minigames/match_tile/rules/match_tile_rules.h"

namespace GameMatchTile {
class SlotControl;
}

/// The number game: tap a number and a sum of the same value to clear them.
class GameMatchTileScene final : public ParkGameScene {
 public:
  static inline Ref<GameMatchTileScene> pMain;
  GameMatchTile::LevelData pLevel;

 protected:
  AmusementParkType Type() const override { return AmusementParkType::MatchTile; }
  int Score() const override;
  void OnCreate() override;
  void StartGame() override;
  void OnDestroy() override { pMain = nullptr; }

 private:
  friend Reflection;

  void InitLevelData();

  Ref<GameMatchTile::SlotControl> pSlotCtrl;
};
