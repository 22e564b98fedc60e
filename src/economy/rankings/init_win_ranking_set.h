#pragma once

#include "engine/draw/sprite.h"
#include "framework/loading/storage_mgr.h"
#include "framework/prelude.h"

namespace engine {
class ScrollView;
}
namespace platform {
class Random;
}

/// One entry of the strip.
class WinRankingItemOne final : public Component {
 public:
  void InitUser(int score, platform::Random& random);
  void InitOwn(int score);
  void SetRank(int rank);

  int nRank = 0;
  int nScore = 0;
  bool bOwn = false;

 private:
  friend Reflection;

  Ref<Text> ttName;
  Ref<Text> ttScore;
  Ref<Image> imgRank;
  Ref<Node> imgRank4;
  Ref<Node> imgOwn;
  std::vector<Sprite> spRank;
};

/// The strip of 25 on a win dialog: the player's best on the level among 24 simulated rivals.
class InitWinRankingSet : public Component {
 public:
  /// With the level's 0-based index, its score and the tiles removed in it.
  void Init(int n_level, int myscore, int n_eliminate);
  /// Brings the player's entry to the middle, as far as the strip allows.
  void PlayAni(Action<> callback);

 protected:
  void OnCreate() override;
  virtual void GetOwnRank(int n_level);
  virtual void SetOwnRank(int n_level);

  StructWinRank pOwnRank;

 private:
  friend Reflection;

  Ref<ScrollView> pScroll;
  Ref<WinRankingItemOne> pItem;
  Ref<Text> textScoreMax;
  Ref<WinRankingItemOne> pOwnItem;
  bool bMoveAniOpen = false;
};

/// The same for challenge levels, under keys of their own.
class ChallengeWinRankingSet final : public InitWinRankingSet {
 protected:
  void GetOwnRank(int n_level) override;
  void SetOwnRank(int n_level) override;
};
