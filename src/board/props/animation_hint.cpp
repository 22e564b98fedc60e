/*
 * Runs a prop button's hint as a loop: a delay ends in PlayHint, and the end of its animation
 * calls ResetHint, which starts the delay again. The two events restart or pause that same delay,
 * and both put the button back on its stop clip.
 */
#include "board/props/animation_hint.h"

#include "board/level_mgr/level_manager_base.h"
#include "engine/scene/register.h"
#include "framework/anim/animation_control.h"
#include "framework/events/dispatcher_mgr.h"
#include "framework/global.h"

namespace {

// The hint helps from this level index on, and on every challenge level.
constexpr int kFirstHintedLevel = 4;

}  // namespace

void AnimationHint::OnCreate() {
  pAni = node().Get<AnimationControl>();
  if (!pAni) return;
  // Subscribed only once `pAni` is found, since ResetHint uses it unchecked.
  DispatcherMgr::On("AnimationHint_Reset", this, &AnimationHint::ResetHint);
  DispatcherMgr::On("AnimationHint_Pause", this, &AnimationHint::PauseHint);
}

void AnimationHint::OnStart() {
  if (!pAni) return;
  if (Global::isChallengeLv || (Global::pLevel && Global::pLevel->nCurLv >= kFirstHintedLevel)) {
    OpenHint();
  }
}

void AnimationHint::OpenHint() {
  pAni->Play("prop_tips_stop");
  pTween.Kill();
  pTween = Tween::Delay(fDelay, Owned(&AnimationHint::PlayHint)).KeepAlive();
}

void AnimationHint::ResetHint() {
  if (!pTween.IsActive()) {
    OpenHint();
    return;
  }
  pAni->Play("prop_tips_stop");
  pTween.Restart();
  // PauseHint may have left the delay paused, so it is set running again explicitly.
  pTween.Play();
}

void AnimationHint::PauseHint() {
  if (!pAni) return;
  pAni->Play("prop_tips_stop");
  pTween.Pause();
}

void AnimationHint::PlayHint() {
  pAni->PlayOnce("prop_tips", Owned([this](const std::string&) { ResetHint(); }));
}

REGISTER_COMPONENT(AnimationHint, Component, fDelay);
