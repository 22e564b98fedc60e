#pragma once

#include "platform/reflect.h"

/// The six games of the park. The member name is part of each game's screen name and of its
/// ticket key, so it is a stored value: never rename one.
enum class AmusementParkType : int {
  Vesk = 0,
  FindSame = 1,
  WoodBlock = 2,
  Klotski = 3,
  MatchTile = 4,
  MagicCube = 5,
};
ENUM_NAMES(AmusementParkType, Vesk, FindSame, WoodBlock, Klotski, MatchTile, MagicCube)

/// The two games that are paid with tickets and entered from the main menu; the others cost energy.
inline bool IsTicketGame(AmusementParkType type) {
  return type == AmusementParkType::MatchTile || type == AmusementParkType::MagicCube;
}
