#pragma once

#include "board/levels/atlas_data.h"
#include "minigames/common/park_game_scene.h"

namespace GameKlotski {
class SlotControl;
}

/// The sliding game: bring three tiles of a kind together against the clock.
class GameKlotskiScene final : public ParkGameScene {
 protected:
  AmusementParkType Type() const override { return AmusementParkType::Klotski; }
  int Score() const override;
  void RecordBest(int score) override;
  void OnGameStatus(GameStatus status) override;
  void StartGame() override;
  void OnDestroy() override { atlas.DeleteAtlas(); }

 private:
  friend Reflection;

  Ref<GameKlotski::SlotControl> pSlotCtrl;
  AtlasData atlas;
};
