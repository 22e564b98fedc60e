#pragma once

#include "board/game/game_scene_base.h"

namespace Adventure {

class TriggerControl;

/// The board screen of the adventure levels: one hand-made layout, its event script, and the
/// adventure's own victory and failure dialogs in place of the road's results and revive offer.
class AdventureScene final : public GameScene::GameSceneBase {
 public:
  void _InitOne() override;
  void _InitMenu() override;
  void GoResurgenceDialog(GameScene::LostType ktype) override;
  /// An emptied board wins the adventure level too.
  void _winSettlement(int time) override;
  void OnResultVictory();
  void OnResultFailure();
  /// Plays the level again from its start, or the next adventure level, on this screen.
  void Restart();
  void PlayNext();

  Ref<TriggerControl> pTriggerCtrl;

 protected:
  void OnCreate() override;
  void OnStart() override;

 private:
  friend Reflection;

  /// A result dialog is open: the level is decided, whatever else comes.
  bool bDecided = false;
};

}  // namespace Adventure
