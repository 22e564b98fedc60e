/*
 * Wraps an Animator for game code: each control subscribes to the animator's events when it is
 * created and passes them on to callbacks held per event, one slot used once and one lasting. A
 * play call resets the speed, starts the clip and fills the one-shot slot; the finish event later
 * empties that slot and may destroy the node. OnCreate has to run before anything else, because it
 * fetches the animator that the other methods use.
 */
#include "framework/anim/animation_control.h"

#include "engine/motion/animator.h"
#include "engine/scene/register.h"

using Wrap = Animator::Wrap;

Animator& AnimationControl::animator() const { return *_animation; }

void AnimationControl::OnCreate() {
  _animation = node().Require<Animator>();
  _animation->onStart.Add(Owned([this](const std::string& name) { OnEventStart(name); }));
  _animation->onFinish.Add(Owned([this](const std::string& name) { OnEventFinish(name); }));
  _animation->onFrame.Add(Owned([this](const std::string& param) { OnEventFrame(param); }));
}

// The one-shot finish slot is overwritten even when `callback` is empty, so a callback still
// pending from the previous clip is dropped and does not fire for this one.
void AnimationControl::_Play(const std::string& name, int wrap, Action<std::string> callback) {
  // A speed set for an earlier clip, even 0, must not carry over to this one.
  animator().speed = 1;
  animator().Play(name, static_cast<Wrap>(wrap));
  finish.once = std::move(callback);
  _sCurPlayName = name;
}

void AnimationControl::Play(const std::string& name, Action<std::string> callback) {
  _Play(name, static_cast<int>(Wrap::Hold), std::move(callback));
}

void AnimationControl::PlayOnce(const std::string& name, Action<std::string> callback) {
  _Play(name, static_cast<int>(Wrap::Once), std::move(callback));
}

void AnimationControl::PlayLoop(const std::string& name, Action<std::string> callback) {
  _Play(name, static_cast<int>(Wrap::Loop), std::move(callback));
}

void AnimationControl::Rewind(const std::string& name, Action<std::string> callback) {
  // Set before Play, so that it is in place if the start event is raised from within that call.
  // The finish slot is left as it was.
  start.once = std::move(callback);
  animator().speed = 1;
  animator().Play(name, Wrap::Once);
  _sCurPlayName = name;
}

void AnimationControl::StopToStart(const std::string& name) {
  animator().Play(name, Wrap::Hold);
  animator().Stop();
  animator().SetTime(0);
}

void AnimationControl::StopToFinish(const std::string& name) {
  animator().Play(name, Wrap::Hold);
  animator().Stop();
  // The clip's full length as the time gives its last frame.
  animator().SetTime(animator().LengthOf(name));
}

void AnimationControl::SetTime(double time) { animator().SetTime(time); }

void AnimationControl::SetTime(const std::string& name, double time) {
  // Ignored unless the named clip is the current one, so a late call cannot shift another clip.
  if (animator().current() == name) SetTime(time);
}

void AnimationControl::SetSpeed(float speed) { animator().speed = speed; }

void AnimationControl::SetSpeed(const std::string& name, float speed) {
  if (animator().current() == name) SetSpeed(speed);
}

void AnimationControl::OnEventStart(const std::string& name) { start.Raise(name); }

void AnimationControl::OnEventFinish(const std::string& name) {
  finish.Raise(name);
  // The callbacks run first, while the node still exists.
  if (bDestroy) node().Destroy();
}

void AnimatorDestroy::OnCreate() {
  // An animator assigned beforehand is kept, and may sit on another node; it is this component's
  // node that gets destroyed.
  if (!animator) animator = node().Require<Animator>();
}

void AnimatorDestroy::Play(const std::string& name) {
  animator->onFinish.Add(Owned([this, name](const std::string& finished) {
    // The animator may finish other clips too; only the one asked for ends the node.
    if (finished == name) node().Destroy();
  }));
  animator->Play(name, Wrap::Once);
}

void SkeletonUIControl::OnCreate() {
  _skeleton = node().Require<Animator>();
  _skeleton->onFinish.Add(Owned([this](const std::string& name) {
    finish.Raise(name);
    if (bDestroy) node().Destroy();
  }));
}

SkeletonUIControl& SkeletonUIControl::Play(const std::string& sName, bool loop,
                                           Action<std::string> callbackOnce) {
  node().SetActive(true);
  _skeleton->speed = 1;
  _skeleton->Play(sName, loop ? Wrap::Loop : Wrap::Hold);
  finish.once = std::move(callbackOnce);
  return *this;
}

SkeletonUIControl& SkeletonUIControl::Add(const std::string& sName, bool loop, double delay) {
  // The one-shot callback given to Play is untouched here, so it goes to whichever finish event
  // comes first, not to the end of the queue.
  _skeleton->Queue(sName, loop ? Wrap::Loop : Wrap::Hold, delay);
  return *this;
}

SkeletonUIControl& SkeletonUIControl::Skin(const std::string& sName) {
  _skeleton->SetSkin(sName);
  return *this;
}

SkeletonUIControl& SkeletonUIControl::Mix(const std::string& beforeName,
                                          const std::string& afterName, double time) {
  _skeleton->SetMix(beforeName, afterName, time);
  return *this;
}

SkeletonUIControl& SkeletonUIControl::Speed(float speed) {
  _skeleton->speed = speed;
  return *this;
}

SkeletonUIControl& SkeletonUIControl::FrameStart() {
  // Speed 0 holds the frame until Play or Speed sets another value.
  _skeleton->speed = 0;
  _skeleton->SetTime(0);
  return *this;
}

REGISTER_COMPONENT(AnimationControl, Component, bDestroy);
REGISTER_COMPONENT(AnimatorControl, AnimationControl);
REGISTER_COMPONENT(AnimatorDestroy, Component, animator);
REGISTER_COMPONENT(SkeletonUIControl, Component, bDestroy);
REGISTER_COMPONENT(AnimHelper, Component);
