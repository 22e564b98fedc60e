/*
 * Keeps the running score and counts its text up to each new total, while the points just won can
 * float at a world position. Init resets the texts, and each AddScore replaces the animation that
 * the previous one started.
 */
#include "minigames/wood_block/wood_block_ui.h"

#include "data/db.h"
#include "data/models/achievements.h"
#include "engine/draw/text.h"
#include "engine/scene/register.h"

namespace GameWoodBlock {
namespace {

// Works from the right, so earlier insertions do not shift later ones: 1234567 gets commas at 4
// and 1. The limit of 1 for negatives prevents "-,123".
std::string WithSeparators(int value) {
  std::string digits = std::to_string(value);
  for (int i = static_cast<int>(digits.size()) - 3; i > (value < 0 ? 1 : 0); i -= 3)
    digits.insert(i, ",");
  return digits;
}

}  // namespace

void WoodBlockUI::Init() {
  score = 0;
  scoreTex->text = "0";
  maxScoreTex->text = std::to_string(DB::AchPark->MaxWoodScore());
  scoreAnimator->SetActive(false);
}

void WoodBlockUI::AddScore(int scoreToAdd, bool doAnim, Vec2 worldPosition) {
  const int last = score;
  score += scoreToAdd;
  // The old sequence would keep writing outdated totals. Its hiding of scoreAnimator is lost too,
  // but the new sequence ends with the same step.
  anim.Kill();
  if (doAnim) {
    scoreAnimator->SetWorldPosition(worldPosition);
    animTex->text = "+" + std::to_string(scoreToAdd);
    scoreAnimator->SetActive(true);
  }
  // Nine steps a frame apart, then the exact total.
  const int step = (score - last) / 10;
  Tween sequence = Tween::Sequence(*this);
  // From 100, a gain of 25 has step 2: 102 to 118, then 125. Gains under 10 have step 0.
  for (int i = 1; i <= 9; ++i)
    sequence.AppendInterval(1.0 / 60).AppendCallback(
        Owned([this, value = last + step * i] { scoreTex->text = WithSeparators(value); }));
  sequence.AppendCallback(Owned([this] { scoreTex->text = WithSeparators(score); }))
      .AppendInterval(1)
      .AppendCallback(Owned([this] { scoreAnimator->SetActive(false); }))
      .Play();
  anim = sequence;
}

}  // namespace GameWoodBlock

REGISTER_COMPONENT(GameWoodBlock::WoodBlockUI, Component, scoreTex, maxScoreTex, scoreAnimator,
                   animTex);
