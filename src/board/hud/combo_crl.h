#pragma once

#include "framework/prelude.h"

class AnimatorControl;
class SkeletonUIControl;

/// Counts links in a row. From the second on each one shows "COMBO x n", rises in pitch and
/// flies a bonus of up to 10 points to the score.
class ComboCrl final : public Component {
 public:
  void Init();
  /// One more successful link.
  void Combo();
  // The chain has no clock of its own, so pauses, refills and wins leave it as it is.
  void Pause() {}
  void Play() {}
  void HideLine() {}

  /// Links in the chain minus one; -1 after a reset.
  int comboNum = -1;
  /// Set by the board scene: add the bonus to the score, and show it once it has arrived.
  Action<int> func_modify_socre;
  Action<int> func_update_socre;

 private:
  friend Reflection;

  void ShowCount();
  void FlyStar(int bonus);

  Ref<Node> tfCombo;
  Ref<Text> textCombo;
  Ref<Image> imgCombo;
  Ref<Node> tfStarS;
  Ref<Node> tfStarE;
  Ref<AnimatorControl> pCellAni;
  Ref<SkeletonUIControl> scComboEff;
  Ref<SkeletonUIControl> scLine;
};
