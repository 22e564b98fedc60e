/*
 * Keeps the total in nScore apart from the text, which may lag behind it until UpdateText runs.
 */
#include "minigames/common/update_score_control.h"

#include "engine/draw/text.h"
#include "engine/scene/register.h"
#include "engine/scene/template.h"
#include "framework/tweens/tween_mgr.h"

void UpdateScoreControl::SetScore(int value) {
  nScore = value;
  UpdateText();
}

// The exchange returns the value from before: adding 3 to 10 returns 10 and stores 13.
int UpdateScoreControl::ModifyScore(int value) { return std::exchange(nScore, nScore + value); }

void UpdateScoreControl::ModifyScore(int value, Vec2 posStart) {
  Node& icon = Clone(tfIco, tfParent);
  icon.SetActive(true);
  icon.SetLocalPosition(tfParent->ToLocal(posStart));
  const Vec2 end = tfParent->ToLocal(tfEndPos->worldPosition());
  // Added at once, so Score() is ahead of the text for the second the icon takes. With two icons
  // in flight, the first to land already shows both points.
  nScore += value;
  icon.scale = {0, 0};
  Tween::Sequence(*this)
      .Append(Tween::Scale(icon, 1, 0.2))
      .Append(Tween::LocalMove(icon, end, 0.8).SetEase(Ease::InOutQuad))
      .AppendCallback(Owned([this, iconRef = Ref<Node>(icon)] {
        UpdateText();
        if (iconRef) iconRef->Destroy();
        TweenMgr::ScaleMaxToMin(tfEndPos, 1.1f, 1, 0.2);
      }))
      .Play();
}

void UpdateScoreControl::UpdateText(int value) { textui->text = std::to_string(value); }

REGISTER_COMPONENT(UpdateScoreControl, Component, textui, tfIco, tfEndPos, tfParent, nScore);
