#include "engine/motion/tween_runner.h"

#include "engine/scene/stage.h"
#include "platform/log.h"

namespace engine {
namespace {

// Frame lengths do not add up exactly, and 0.2 s must still end on the twelfth frame.
constexpr double kSlack = 1e-6;
constexpr size_t kTweensAhead = 4;

void Call(const Action<>& callback) {
  if (callback) platform::Guarded("tween callback", callback);
}

/// A callback often holds its own tween, which would otherwise keep both for ever.
void Release(TweenState& tween) {
  tween.killed = true;
  tween.onStart = tween.onUpdate = tween.onLap = tween.onComplete = nullptr;
  tween.driver.reset();
  for (const TweenState::Part& part : std::exchange(tween.parts, {})) Release(*part.tween);
}

}  // namespace

void TweenState::Seek(double time) {
  if (finished || IsOver()) return;
  elapsed = time;
  if (time + kSlack < delay) return;
  const auto interrupted = [this, thisRun = run] { return run != thisRun || IsOver(); };
  if (!std::exchange(begun, true)) {
    if (driver) driver->Begin(relative);
    Call(onStart);
  }
  while (!interrupted()) {
    const double lapTime = time - delay - lap * duration;
    const bool lapOver = lapTime + kSlack >= duration;
    Show(lapOver ? duration : lapTime);
    if (!lapOver || interrupted()) return;
    finished = ++lap == laps;
    Call(onLap);
    if (interrupted()) return;
    if (finished) return Call(onComplete);
    for (const Part& part : parts) part.tween->Rewind();
    if (paused || (duration <= 0 && laps < 0)) return;
  }
}

void TweenState::Show(double lapTime) {
  const double t = duration > 0 ? lapTime / duration : 1;
  const double eased = Evaluate(ease, loop == Tween::Loop::Yoyo && lap % 2 == 1 ? 1 - t : t);
  if (driver) platform::Guarded("tween", [&] { driver->Apply(eased); });
  const int thisRun = run;
  // A part's callback may append to this sequence.
  for (size_t i = 0; i < parts.size() && run == thisRun && !IsOver(); ++i) {
    const Part part = parts[i];
    if (eased * duration + kSlack >= part.at) part.tween->Seek(eased * duration - part.at);
  }
  if (!IsOver()) Call(onUpdate);
}

void TweenState::Rewind() {
  ++run;
  elapsed = lap = 0;
  finished = false;
  for (const Part& part : parts) part.tween->Rewind();
}

void TweenState::Kill() { killed = true; }

TweenRunner::~TweenRunner() {
  for (const auto& tween : tweens_) Release(*tween);
}

Tween TweenRunner::Add(AnyRef owner, double duration, Ease ease,
                       std::unique_ptr<TweenState::Driver> driver) {
  const auto& tween = tweens_.emplace_back(std::make_shared<TweenState>());
  tween->owner = tween->target = owner;
  tween->duration = std::max(duration, 0.0);
  tween->ease = ease;
  tween->driver = std::move(driver);
  return Tween(tween);
}

void TweenRunner::Update(double deltaTime) {
  const Stage& stage = Stage::Get();
  // Those that callbacks add lie beyond `count` and wait for the next update.
  for (size_t i = 0, count = tweens_.size(); i < count; ++i) {
    // Tweens and their owners lie apart in memory. The next few are asked for while this one
    // runs, each a step further along: the tween, its owner's handle, then the owner itself.
    if (i + kTweensAhead < count) __builtin_prefetch(tweens_[i + kTweensAhead].get());
    if (i + 2 < count) tweens_[i + 2]->owner.Prefetch();
    if (i + 1 < count) tweens_[i + 1]->owner.PrefetchObject();
    TweenState& tween = *tweens_[i];
    if (!tween.nested && !tween.paused && stage.Runs(tween.owner.object()))
      tween.Seek(tween.elapsed + deltaTime * tween.timeScale);
  }
  std::erase_if(tweens_, [](const auto& tween) {
    if (tween->nested) return true;
    const bool done = tween->IsOver() || (tween->finished && !tween->keepAlive);
    if (done) Release(*tween);
    return done;
  });
}

std::vector<Tween> TweenRunner::Where(const std::function<bool(const TweenState&)>& matches) const {
  std::vector<Tween> found;
  for (const auto& tween : tweens_)
    if (!tween->nested && !tween->IsOver() && matches(*tween)) found.emplace_back(tween);
  return found;
}

int TweenRunner::Count() const {
  return static_cast<int>(Where([](const TweenState& tween) { return !tween.finished; }).size());
}

bool TweenRunner::AnyPlaying() const {
  return std::any_of(tweens_.begin(), tweens_.end(), [](const auto& tween) {
    return !tween->nested && !tween->paused && !tween->finished && !tween->IsOver();
  });
}

}  // namespace engine
