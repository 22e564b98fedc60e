#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/motion/tween.h"

namespace engine {

struct TweenState {
  struct Part {
    double at;
    std::shared_ptr<TweenState> tween;
  };

  /// What the tween changes.
  struct Driver {
    virtual ~Driver() = default;
    virtual void Begin([[maybe_unused]] bool relative) {}
    virtual void SwapEnds([[maybe_unused]] bool relative) {}
    virtual void Apply(double eased) = 0;
  };

  /// Moves to `time` after its creation, running callbacks on the way.
  void Seek(double time);
  void Rewind();
  /// Ends it for good; the runner lets go of its callbacks once none of them can be running.
  void Kill();
  bool IsOver() const { return killed || owner.IsGone(); }
  double TotalLength() const { return delay + duration * std::max(laps, 1); }

  // What every update reads of every tween comes first, in one or two cache lines.
  AnyRef owner;
  double elapsed = 0;
  double duration = 0;
  double delay = 0;
  double timeScale = 1;
  int laps = 1;
  int lap = 0;
  /// Counts rewinds, so that a Seek notices one made from inside its own callbacks.
  int run = 0;
  Ease ease = Ease::OutQuad;
  Tween::Loop loop = Tween::Loop::Restart;
  bool relative = false;
  bool begun = false;
  bool paused = false;
  bool finished = false;
  bool killed = false;
  bool nested = false;
  bool keepAlive = false;
  bool ignoresPauseAll = false;
  std::unique_ptr<Driver> driver;
  std::vector<Part> parts;
  AnyRef target;
  std::string id;
  Action<> onStart, onUpdate, onLap, onComplete;
  double lastAppendedAt = 0;

 private:
  void Show(double lapTime);
};

/// Advances the tweens in the order of their creation.
class TweenRunner {
 public:
  ~TweenRunner();

  Tween Add(AnyRef owner, double duration, Ease ease, std::unique_ptr<TweenState::Driver> driver);
  void Update(double deltaTime);
  std::vector<Tween> Where(const std::function<bool(const TweenState&)>& matches) const;
  int Count() const;
  /// Whether any tween will change something in the next update.
  bool AnyPlaying() const;

 private:
  std::vector<std::shared_ptr<TweenState>> tweens_;
};

}  // namespace engine
