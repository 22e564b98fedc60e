/*
 * Creates tweens and controls them through handles that share a TweenState with the stage's
 * runner. The factories register a state, which the runner moves on from its next update. Every
 * setter goes through Change, which ignores an empty handle and a tween that is killed or whose
 * owner is gone. Sequences hold other tweens as timed parts, and lookups by id or target don't
 * find such parts.
 */
#include "engine/motion/tween.h"

#include "engine/motion/tween_runner.h"
#include "engine/scene/stage.h"

namespace engine {
namespace {

TweenRunner& Runner() { return Stage::Get().tweens(); }

struct ValueDriver final : TweenState::Driver {
  ValueDriver(double start, double end, Action<double> action)
      : from(start), to(end), apply(std::move(action)) {}
  // The end is given exactly, as the sum may round to a value beside it.
  void Apply(double eased) override { apply(eased == 1 ? to : from + (to - from) * eased); }

  double from;
  double to;
  Action<double> apply;
};

}  // namespace

template <class F>
Tween Tween::Change(F&& change) const {
  if (state_ && !state_->IsOver()) change(*state_);
  return *this;
}

Tween Tween::Value(double from, double to, double duration, Action<double> apply) {
  return Runner().Add(apply.Owner(), duration, Ease::OutQuad,
                      std::make_unique<ValueDriver>(from, to, apply));
}

Tween Tween::Delay(double duration, Action<> onComplete) {
  return Runner().Add(onComplete.Owner(), duration, Ease::Linear, nullptr).OnComplete(onComplete);
}

Tween Tween::Sequence(AnyRef owner) { return Runner().Add(owner, 0, Ease::Linear, nullptr); }

Tween Tween::SetEase(Ease ease) const {
  return Change([&](TweenState& t) { t.ease = ease; });
}
Tween Tween::SetDelay(double seconds) const {
  return Change([&](TweenState& t) { t.delay = seconds; });
}
Tween Tween::SetId(std::string id) const {
  return Change([&](TweenState& t) { t.id = std::move(id); });
}
Tween Tween::SetOwner(AnyRef owner) const {
  return Change([&](TweenState& t) { t.owner = owner; });
}
Tween Tween::SetTarget(AnyRef target) const {
  return Change([&](TweenState& t) { t.target = target; });
}
Tween Tween::SetRelative() const {
  return Change([](TweenState& t) { t.relative = true; });
}
Tween Tween::IgnorePauseAll() const {
  return Change([](TweenState& t) { t.ignoresPauseAll = true; });
}
Tween Tween::KeepAlive() const {
  return Change([](TweenState& t) { t.keepAlive = true; });
}
Tween Tween::OnStart(Action<> action) const {
  return Change([&](TweenState& t) { t.onStart = action; });
}
Tween Tween::OnUpdate(Action<> action) const {
  return Change([&](TweenState& t) { t.onUpdate = action; });
}
Tween Tween::OnLap(Action<> action) const {
  return Change([&](TweenState& t) { t.onLap = action; });
}
Tween Tween::OnComplete(Action<> action) const {
  return Change([&](TweenState& t) { t.onComplete = action; });
}
Tween Tween::Play() const {
  return Change([](TweenState& t) { t.paused = false; });
}
Tween Tween::Pause() const {
  return Change([](TweenState& t) { t.paused = true; });
}
Tween Tween::SetTimeScale(double scale) const {
  return Change([&](TweenState& t) { t.timeScale = scale; });
}

Tween Tween::SetLoops(int laps, Loop loop) const {
  return Change([&](TweenState& t) {
    // Seek raises its lap count before comparing it with this, so zero would never match and the
    // tween would never finish. Negative counts rely on just that.
    t.laps = laps == 0 ? 1 : laps;
    t.loop = loop;
  });
}

Tween Tween::From() const {
  return Change([](TweenState& t) {
    // The swap happens at once, with the relative flag as it is now. ValueDriver doesn't override
    // it, so a Value tween stays unchanged.
    if (t.driver) t.driver->SwapEnds(t.relative);
  });
}

Tween Tween::Append(const Tween& part) const {
  // With a duration of 2, a part of 0.5 goes in at 2 and the sequence grows to 2.5; a Join after
  // that starts at 2 again.
  return Change([&](TweenState& t) { Insert(t.lastAppendedAt = t.duration, part); });
}

Tween Tween::Join(const Tween& part) const {
  return Change([&](TweenState& t) { Insert(t.lastAppendedAt, part); });
}

Tween Tween::Insert(double at, const Tween& part) const {
  if (!part.state_) return *this;
  return Change([&](TweenState& t) {
    // From here on the sequence alone moves the part, so the part's own timeScale has no effect.
    part.state_->nested = true;
    // Goes behind parts with the same time, so that those run in the order they were added.
    const auto later = std::find_if(t.parts.begin(), t.parts.end(),
                                    [&](const TweenState::Part& other) { return other.at > at; });
    t.parts.insert(later, {at, part.state_});
    // The length is read once: later changes to the part's delay, duration or laps don't extend
    // the sequence. An endless part counts as one lap.
    t.duration = std::max(t.duration, at + part.state_->TotalLength());
  });
}

Tween Tween::AppendInterval(double seconds) const {
  return Change([&](TweenState& t) {
    // A Join after the interval starts with it, not after it.
    t.lastAppendedAt = t.duration;
    t.duration += std::max(seconds, 0.0);
  });
}

Tween Tween::AppendCallback(Action<> action) const { return Append(Delay(0, std::move(action))); }

Tween Tween::InsertCallback(double at, Action<> action) const {
  return Insert(at, Delay(0, std::move(action)));
}

Tween Tween::Restart() const {
  return Change([](TweenState& t) {
    // Rewind leaves `begun` set, so a tween that had begun keeps its start values and doesn't run
    // onStart again, but it does wait out its delay once more.
    t.Rewind();
    t.paused = false;
  });
}

void Tween::Complete() const {
  const Tween held = *this;  // a callback may overwrite the handle that this was called on
  held.Change([](TweenState& t) {
    // Seek stops between laps while paused, so this must come first. A delay of 0.5 and 3 laps of
    // 2 seek to 6.5.
    t.paused = false;
    if (t.laps > 0) t.Seek(t.TotalLength());
  });
}

void Tween::Kill(bool complete) const {
  const Tween held = *this;
  if (complete) held.Complete();
  held.Change([](TweenState& t) { t.Kill(); });
}

bool Tween::IsActive() const {
  // A finished tween that is kept alive still counts, as Restart can bring it back.
  return state_ && !state_->IsOver() && (!state_->finished || state_->keepAlive);
}

bool Tween::IsPlaying() const { return IsActive() && !state_->paused && !state_->finished; }
double Tween::Elapsed() const {
  return state_ ? std::max(0.0, state_->elapsed - state_->delay) : 0;
}
double Tween::Duration() const { return state_ ? state_->duration : 0; }

std::vector<Tween> Tween::WithId(const std::string& id) {
  return Runner().Where([&](const TweenState& t) { return t.id == id; });
}

std::vector<Tween> Tween::WithTarget(const AnyRef& target) {
  // An unset target finds nothing, so KillTarget with one kills nothing.
  return Runner().Where([&](const TweenState& t) { return target.IsSet() && t.target.Is(target); });
}

void Tween::KillId(const std::string& id, bool complete) {
  // The loop runs over its own list of handles, so callbacks run by completing may add tweens
  // meanwhile.
  for (const Tween& tween : WithId(id)) tween.Kill(complete);
}

void Tween::KillTarget(const AnyRef& target, bool complete) {
  for (const Tween& tween : WithTarget(target)) tween.Kill(complete);
}

void Tween::PauseId(const std::string& id) {
  for (const Tween& tween : WithId(id)) tween.Pause();
}

void Tween::PlayId(const std::string& id) {
  for (const Tween& tween : WithId(id)) tween.Play();
}

std::vector<Tween> Tween::PauseAll() {
  std::vector<Tween> playing = Runner().Where(
      [](const TweenState& t) { return !t.paused && !t.finished && !t.ignoresPauseAll; });
  for (const Tween& tween : playing) tween.Pause();
  return playing;
}

}  // namespace engine
