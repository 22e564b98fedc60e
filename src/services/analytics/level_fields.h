#pragma once

/// The level being played, as the analytics events describe it.
struct LevelFields {
  /// A challenge or hell-challenge level.
  bool bChallenge = false;
  /// Counted from 1 on the road; a challenge's own id.
  int nLevelId = 1;
  int nGroupId = 0;
  /// The newest level that the player has reached.
  bool bNewest = false;
};

LevelFields CurrentLevelFields();
