#pragma once

#include "framework/prelude.h"

class InitWinRankingSet;

namespace GameResult {

/// The star-chest bar of a result dialog.
class ChestCtr final : public Component {
 public:
  void Init();
  /// Pours the level's stars in; `callback` gets whether the chest is full. Stars beyond its
  /// size are dropped.
  void PlayAnim(Action<bool> callback);
  /// Empty, for the chest that is current now.
  void Reset();

 private:
  friend Reflection;
  void Draw(double stars, int capacity);

  Ref<Text> progressTex;
  Ref<Image> progressImg;
  Ref<Node> iconTra;
};

/// The pig-bank bar: a won level drops gold into the bank.
class PigCtr final : public Component {
 public:
  void Init();
  /// `callback` gets whether this win filled the bank.
  void PlayAnim(Action<bool> callback);
  void Reset() { Init(); }

 private:
  friend Reflection;
  void Draw(double gold);

  Ref<Text> progressTex;
  Ref<Image> progressImg;
  Ref<Node> iconTra;
  Ref<Node> parentObj;
  bool isUnlock = false;
};

/// The strip under a win's stars: chest, then pig bank, then the ranking.
class RewardCtr final : public Component {
 public:
  void Init();
  /// Plays the chain; `callback` gets whether it opened a dialog of its own.
  void JudgeEnterDialog(Action<bool> callback);

 private:
  friend Reflection;
  void _pig(Action<bool> callback);
  void _ranking(Action<bool> callback);

  Ref<Node> contentsTran;
  Ref<PigCtr> pigCtr;
  Ref<ChestCtr> chestCtr;
  Ref<InitWinRankingSet> pRanking;
  bool isEnteredDialog = false;
};

/// The level's stars, and how many players they beat.
class StarCountControl final : public Component {
 public:
  void InitStar();
  void InitCompare();

 private:
  friend Reflection;
  Ref<Text> textCompare;
  std::vector<Ref<Animator>> scStars;
};

}  // namespace GameResult
