#pragma once

#include "engine/core/geometry.h"
#include "framework/prelude.h"

namespace GameWoodBlock {

/// The score, the best score, and the points just won floating where they were won.
class WoodBlockUI final : public Component {
 public:
  void Init();
  void AddScore(int scoreToAdd, bool doAnim, Vec2 worldPosition = {});
  int score = 0;

 private:
  friend Reflection;

  Ref<Text> scoreTex;
  Ref<Text> maxScoreTex;
  Ref<Node> scoreAnimator;
  Ref<Text> animTex;
  Tween anim;
};

}  // namespace GameWoodBlock
