#pragma once

#include "board/game/game_scene_base.h"
#include "board/game/slot_control_base.h"

namespace Challenge {

/// The board of a challenge level: always a fresh random deal with the layer's bombs, covers and
/// hammer tiles; a challenge level is never saved, so there is nothing to resume.
class SlotControl final : public GameScene::SlotControlBase {
 public:
  float AbsInitSlot() override;
};

/// The board screen of a level of the challenge map. It takes its levels from the challenge
/// manager and settles a win with the challenge win dialog.
class ChallengeGameScene : public GameScene::GameSceneBase {
 public:
  void _InitStatus() override;
  void _InitOne() override;
  void RebirthLevel(GameScene::LostType kType) override;
  void _winSettlement(int time) override;

 protected:
  void OnCreate() override;
  void OnStart() override;
  /// The stem of the map's own tutorial keys, followed by the configuration row's type.
  virtual const char* TutorialStem() const { return "challenge"; }
};

/// The same on the hell map: no new-level counter, and the template's own background, which a
/// change of the chosen background leaves alone.
class HellChallengeGameScene final : public ChallengeGameScene {
 public:
  void _InitStatus() override;
  void _replaceBg(int id, bool isInit) override;

 protected:
  const char* TutorialStem() const override { return "hellchallenge"; }
};

}  // namespace Challenge
