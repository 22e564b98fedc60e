/*
 * Two components that each start a tween on their own node in OnStart, one fading it and one
 * turning it without end.
 */
#include "framework/tweens/tween_fade.h"

#include "engine/scene/group.h"
#include "engine/scene/register.h"
#include "framework/tweens/tween_mgr.h"

void TweenFade::OnStart() {
  // Set at once because FadeTo leaves the alpha alone until its tween runs.
  node().GetOrAdd<Group>().alpha = fAlphaStart;
  TweenMgr::FadeTo(node(), fAlphaStart, fAlphaEnd, fDelay);
}

void LoadingRotate::OnStart() {
  tweener = Tween::Rotate(node(), node().rotation - 360, 3)
                .SetEase(Ease::Linear)
                .SetLoops(Tween::kForever);
}

REGISTER_COMPONENT(TweenFade, Component, fDelay, fAlphaStart, fAlphaEnd);
REGISTER_COMPONENT(LoadingRotate, Component);
