#pragma once

#include <array>

#include "framework/prelude.h"

/// The level's score with a bar and three stars, at the level score, 1.5 times and twice it.
/// The shown score trails the real one while score stars are still flying to it.
class ScoreStarProgress final : public Component {
 public:
  /// Places the stars for the level being played and starts from 0, or from the saved score.
  void Init();
  /// Adds to the score but not to the display; returns the score before.
  int ModifyScore(int n_value);
  /// Advances the display by `value`; with `b_combo` the bonus pops up beside it.
  void UpdateScore(int value, bool b_combo);
  /// Brings the display level with the score.
  void UpdateScore();
  void SetScore(int n_value);
  int GetScore() const { return nScore; }
  /// How many of the three thresholds the score has reached.
  int GetStarCount() const;

 private:
  friend Reflection;

  int nScore = 0;
  int nProgress = 0;
  Ref<Image> imgProgress;
  Ref<Node> tfContent;
  Ref<Text> ttSocre;
  Ref<Text> ttComboScore;
  std::vector<Ref<Node>> tfStars;
  std::array<int, 3> nStarRatios{};
};
