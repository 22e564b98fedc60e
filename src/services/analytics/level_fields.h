#pragma once

/// The level being played, as adverts and analytics see it.
struct LevelFields {
  /// A board is showing, or was last.
  bool bBoard = false;
  /// Its current level, from 0.
  int nCurLv = 0;
  /// The normal road's current level, from 0.
  int nNorLv = 0;
  /// A challenge or hell-challenge level.
  bool bChallenge = false;
  /// Counted from 1 on the road; a challenge's own id.
  int nLevelId = 1;
  int nGroupId = 0;
  /// The newest level that the player has reached.
  bool bNewest = false;
};

LevelFields CurrentLevelFields();
