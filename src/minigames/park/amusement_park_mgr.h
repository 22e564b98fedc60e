#pragma once

#include "framework/prelude.h"
#include "minigames/park/park_type.h"

class QuitGameDialog;

/// Starts the park's games and brings the player back. It holds nothing of its own: the profile
/// keeps the tickets, free plays and counters.
class AmusementParkMgr final {
 public:
  /// Loads the game's screen; the caller has already paid.
  void GoParkGame(AmusementParkType type);
  void GoAmusementParkScene();
  /// The quit confirmation in its mini-game form; confirming runs `sureCall`.
  QuitGameDialog& QuitGame(AmusementParkType type, Action<> sureCall);

  /// Whether the park-unlocked notice has been shown.
  bool Dialog() const;
  void SetDialog(bool shown);
};

/// "Game" + the type's name + "Scene".
std::string ParkSceneName(AmusementParkType type);
