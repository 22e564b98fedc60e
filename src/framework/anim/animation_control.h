#pragma once

#include "framework/prelude.h"

namespace engine {
class Animator;
}

/// Callbacks with a clip's name, kept once or for good. A one-shot callback is taken out before it
/// runs, so that it may set the next one.
struct ClipCallbacks {
  Action<std::string> once;
  Action<std::string> always;

  void Raise(const std::string& name) {
    std::exchange(once, nullptr)(name);
    always(name);
  }
};

/// Plays the clips of its node's animator, and calls back when they start, reach a frame event
/// or finish. With `bDestroy`, a finish ends the node.
class AnimationControl : public Component {
 public:
  /// Stays on the last frame.
  void Play(const std::string& name, Action<std::string> callback = {});
  void PlayOnce(const std::string& name, Action<std::string> callback = {});
  void PlayLoop(const std::string& name, Action<std::string> callback = {});
  /// Back to the clip's start; `callback` runs as it starts.
  void Rewind(const std::string& name, Action<std::string> callback = {});
  /// Stands on the first or the last frame without calling anything back.
  void StopToStart(const std::string& name);
  void StopToFinish(const std::string& name);
  void SetTime(double time);
  void SetTime(const std::string& name, double time);
  void SetSpeed(float speed);
  void SetSpeed(const std::string& name, float speed);
  const std::string& PlayName() const { return _sCurPlayName; }

  void SetEventFinish(Action<std::string> f) { finish.always = std::move(f); }
  void SetEventFinishOnce(Action<std::string> f) { finish.once = std::move(f); }
  void SetEventStart(Action<std::string> f) { start.always = std::move(f); }
  void SetEventStartOnce(Action<std::string> f) { start.once = std::move(f); }
  void SetEventFrame(Action<std::string> f) { frame.always = std::move(f); }
  void SetEventFrameOnce(Action<std::string> f) { frame.once = std::move(f); }

  bool bDestroy = false;

 protected:
  void OnCreate() override;
  Animator& animator() const;
  void _Play(const std::string& name, int wrap, Action<std::string> callback);
  virtual void OnEventStart(const std::string& name);
  void OnEventFinish(const std::string& name);
  void OnEventFrame(const std::string& param) { frame.Raise(param); }

  Ref<Animator> _animation;
  ClipCallbacks start, finish, frame;
  std::string _sCurPlayName;
};

/// The same over states of an animator: the name of the clip that started last is kept.
class AnimatorControl final : public AnimationControl {
 protected:
  void OnEventStart(const std::string& name) override { _sCurPlayName = name; }
};

/// Plays one state and destroys its node when it has run.
class AnimatorDestroy final : public Component {
 public:
  void Play(const std::string& name);

  Ref<Animator> animator;

 protected:
  void OnCreate() override;
};

/// A skeletal animation on track 0: play, queue, mix, skin and speed.
class SkeletonUIControl final : public Component {
 public:
  SkeletonUIControl& Play(const std::string& sName, bool loop, Action<std::string> callbackOnce);
  SkeletonUIControl& Play(const std::string& sName, Action<std::string> callbackOnce = {}) {
    return Play(sName, false, std::move(callbackOnce));
  }
  SkeletonUIControl& Add(const std::string& sName, bool loop, double delay);
  SkeletonUIControl& Skin(const std::string& sName);
  SkeletonUIControl& Mix(const std::string& beforeName, const std::string& afterName, double time);
  SkeletonUIControl& Speed(float speed);
  /// Frozen on the first frame.
  SkeletonUIControl& FrameStart();
  void SetEventFinish(Action<std::string> callback) { finish.always = std::move(callback); }
  void ClearFunc() { finish = {}; }
  void PlayFrame() {}

  bool bDestroy = false;

 protected:
  void OnCreate() override;

 private:
  Ref<Animator> _skeleton;
  ClipCallbacks finish;
};

/// A marker for templates.
class AnimHelper final : public Component {};
