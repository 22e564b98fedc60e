#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/action.h"
#include "engine/core/geometry.h"
#include "engine/motion/ease.h"
#include "engine/scene/node.h"

namespace engine {

struct TweenState;

/// A handle to an animation or timer. A tween begins at the next update, reads its start values
/// then, and ends with its owner; the node tweens are owned by their node. Every operation on an
/// empty handle or a finished tween does nothing. Durations are seconds; the default ease is
/// OutQuad, and Linear for sequences and timers.
class Tween {
 public:
  enum class Loop { Restart, Yoyo };
  enum class Curve { Straight, CatmullRom };
  static constexpr int kForever = -1;

  Tween() = default;
  explicit Tween(std::shared_ptr<TweenState> state) : state_(std::move(state)) {}

  /// These two belong to their callback's owner; with a free callback they always run.
  static Tween Value(double from, double to, double duration, Action<double> apply);
  static Tween Delay(double duration, Action<> onComplete);
  /// Pass nullptr for a sequence that must run to its end whatever is destroyed meanwhile.
  static Tween Sequence(AnyRef owner);

  static Tween LocalMove(AnyNode node, Vec2 to, double duration);
  static Tween LocalMoveX(AnyNode node, float to, double duration);
  static Tween LocalMoveY(AnyNode node, float to, double duration);
  static Tween AnchorMove(AnyNode node, Vec2 to, double duration);
  static Tween WorldMove(AnyNode node, Vec2 to, double duration);
  static Tween Size(AnyNode node, Vec2 to, double duration);
  static Tween Scale(AnyNode node, Vec2 to, double duration);
  static Tween Scale(AnyNode node, float to, double duration) {
    return Scale(node, {to, to}, duration);
  }
  /// Adds to the scale as it goes, so that several of these blend.
  static Tween ScaleBy(AnyNode node, float by, double duration);
  /// Through every degree between, however many turns that is.
  static Tween Rotate(AnyNode node, float to, double duration);
  /// The alpha of the node's group, which is added if need be.
  static Tween Fade(AnyNode node, float to, double duration);
  /// The alpha, or the whole colour, of the node's own graphic.
  static Tween FadeGraphic(AnyNode node, float to, double duration);
  static Tween Tint(AnyNode node, Color to, double duration);
  /// The fill amount of the node's image.
  static Tween Fill(AnyNode node, float to, double duration);
  static Tween LocalJump(AnyNode node, Vec2 to, float height, int jumps, double duration);
  /// Swings by `punch` and dies down to where it began.
  static Tween PunchScale(AnyNode node, Vec2 punch, double duration, int swings = 3);
  static Tween PunchPosition(AnyNode node, Vec2 punch, double duration, int swings = 3);
  /// From where the node is through the points, at an even speed before easing.
  static Tween LocalPath(AnyNode node, std::vector<Vec2> points, double duration, Curve curve);

  // Set these before the tween begins or is put into a sequence.
  Tween SetEase(Ease ease) const;
  Tween SetDelay(double seconds) const;
  /// Sequences only restart.
  Tween SetLoops(int laps, Loop loop = Loop::Restart) const;
  Tween SetId(std::string id) const;
  Tween SetOwner(AnyRef owner) const;
  /// What KillTarget finds it by; its first owner unless this says otherwise.
  Tween SetTarget(AnyRef target) const;
  /// The given value is added to the start value.
  Tween SetRelative() const;
  /// Jumps to the given value now and runs to the present one. Call it after SetRelative.
  Tween From() const;
  Tween IgnorePauseAll() const;
  /// Stays after completing, until it is killed, so that it can be restarted.
  Tween KeepAlive() const;
  Tween OnStart(Action<> action) const;
  Tween OnUpdate(Action<> action) const;
  Tween OnLap(Action<> action) const;
  Tween OnComplete(Action<> action) const;

  // Sequences. A part whose own owner is gone is skipped.
  Tween Append(const Tween& part) const;
  /// Starts together with the part that was appended last.
  Tween Join(const Tween& part) const;
  Tween Insert(double at, const Tween& part) const;
  Tween AppendInterval(double seconds) const;
  Tween AppendCallback(Action<> action) const;
  Tween InsertCallback(double at, Action<> action) const;

  Tween Play() const;
  Tween Pause() const;
  Tween Restart() const;
  Tween SetTimeScale(double scale) const;
  /// Jumps to the end, running the callbacks on the way. An endless tween has no end to jump to.
  void Complete() const;
  void Kill(bool complete = false) const;

  /// Neither killed nor finished.
  bool IsActive() const;
  bool IsPlaying() const;
  /// Seconds since it began, and the length of one lap.
  double Elapsed() const;
  double Duration() const;

  static std::vector<Tween> WithId(const std::string& id);
  static std::vector<Tween> WithTarget(const AnyRef& target);
  static void KillId(const std::string& id, bool complete = false);
  static void KillTarget(const AnyRef& target, bool complete = false);
  static void PauseId(const std::string& id);
  static void PlayId(const std::string& id);
  /// Pauses what is playing now and returns it, so that exactly that can be played again.
  static std::vector<Tween> PauseAll();

 private:
  template <class F>
  Tween Change(F&& change) const;

  std::shared_ptr<TweenState> state_;
};

}  // namespace engine
