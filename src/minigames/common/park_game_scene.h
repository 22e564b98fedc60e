#pragma once

#include "board/rules/slot_type.h"
#include "framework/prelude.h"
#include "minigames/park/park_type.h"

/// What every mini-game screen shares: its status, the quit confirmation that pauses it, and an
/// end that happens once. After the end, the status and the close button are frozen, so that no
/// late removal, timer or key can end or pay the game again.
class ParkGameScene : public Component {
 public:
  GameStatus kGameStatus = GameStatus::None;
  /// Stores the status; a game adds the step that belongs to it. Ignored once the game has ended.
  void SetGameStatus(GameStatus status);
  bool Ended() const { return bEnded; }

  /// Ends the game once and opens the result dialog, which leads back to the park or the menu.
  void EndGame(bool victory);
  void GameFinish() { EndGame(true); }
  void GameFail() { EndGame(false); }
  void GameVictory() { EndGame(true); }

 protected:
  virtual AmusementParkType Type() const = 0;
  virtual int Score() const = 0;
  /// The step that a status brings, run by SetGameStatus after storing it.
  virtual void OnGameStatus(GameStatus) {}
  /// Keeps the best score of the games that have one.
  virtual void RecordBest(int) {}

  /// Sets the game up, when the screen starts.
  virtual void StartGame() = 0;

  void OnCreate() override;
  /// Listens to the bus from here: a screen change drops the listeners of the screen before.
  void OnStart() final;
  void OnUpdate(float deltaTime) override;

  /// The close button: pauses the game under the quit dialog; confirming ends it.
  void ClickClose(MButton& btn);
  Ref<MButton> closeBtn;

 private:
  friend Reflection;

  void Resume(MButton& btn, GameStatus remembered);

  std::vector<Tween> pausedTweens;
  bool bEnded = false;
};
