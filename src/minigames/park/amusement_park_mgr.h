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
  /// The park screen from elsewhere; `openType` says from where ("Icon" from the menu, "Banner"
  /// from a won level). The caller has checked that the park is open.
  void EnterPark(const std::string& openType);
  /// The entry dialog of a ticket game, with its free play if one is due.
  void OpenEntryDialog(AmusementParkType type);
  /// The quit confirmation in its mini-game form; confirming runs `sureCall`.
  QuitGameDialog& QuitGame(AmusementParkType type, Action<> sureCall);

  /// Whether the park-unlocked notice has been shown.
  bool Dialog() const;
  void SetDialog(bool shown);
};

/// "Game" + the type's name + "Scene".
std::string ParkSceneName(AmusementParkType type);
