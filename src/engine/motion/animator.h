#pragma once

#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/motion/clip.h"
#include "engine/scene/component.h"
#include "platform/ordered_map.h"

namespace engine {

/// Plays clips on its node's subtree, one at a time. Clips are not tweens and run through
/// pause-all. One that does not loop finishes even while hidden, and a missing one is recorded and
/// finishes at once, because the game waits for these events.
class Animator final : public Component {
 public:
  /// Once goes back to the first frame when it ends; Hold stays on the last.
  enum class Wrap { AsAuthored, Once, Hold, Loop };

  platform::OrderedMap<std::string, Clip> clips;
  /// A skin is a set of sprites by node path.
  platform::OrderedMap<std::string, platform::OrderedMap<std::string, Sprite>> skins;
  /// The clip that starts whenever the node becomes active with nothing playing.
  std::string play;
  float speed = 1;

  /// With the clip's name. A loop finishes at the end of every lap.
  Event<std::string> onStart;
  Event<std::string> onFinish;
  /// With the parameter of an event that was placed in the clip.
  Event<std::string> onFrame;

  /// Shows the first frame at once and drops the queue.
  void Play(const std::string& name, Wrap wrap = Wrap::AsAuthored);
  /// Plays `delay` seconds after the present clip, or its present lap, has ended.
  void Queue(const std::string& name, Wrap wrap, double delay = 0);
  /// Stays on the present frame.
  void Stop();
  /// Cross-fades whenever `to` follows `from`.
  void SetMix(const std::string& from, const std::string& to, double seconds);
  void SetSkin(const std::string& name);
  /// Jumps within the present clip without raising its events.
  void SetTime(double seconds);

  bool IsPlaying() const { return playing_; }
  const std::string& current() const { return current_; }
  double time() const { return time_; }
  double LengthOf(const std::string& name) const;

 protected:
  void CheckTemplate() override;
  void OnEnable() override;

 private:
  struct Queued {
    std::string name;
    Wrap wrap;
    double delay;
  };
  struct Binding {
    Ref<Node> node;
    Clip::Value fadeFrom;
  };

  void Begin(const std::string& name, Wrap wrap);
  Routine Run();
  void Advance(double seconds);
  void RaiseCues(double from, double to);
  void Finish();
  void Pose();
  Clip::Value Read(Node& target, Clip::Property property);
  void Write(Node& target, Clip::Property property, const Clip::Value& value);
  Vec2& OffsetOf(Node& target);

  Clip clip_;
  std::string current_;
  Wrap wrap_ = Wrap::Hold;
  std::vector<Binding> bindings_;
  std::vector<Queued> queue_;
  platform::OrderedMap<std::string, double> mixes_;
  platform::OrderedMap<Ref<Node>, Vec2> offsets_;
  double time_ = 0;
  double mixLength_ = 0;
  double mixTime_ = 0;
  /// Counts the clips begun, so that a change made from inside an event is noticed.
  int take_ = 0;
  bool playing_ = false;
  bool announced_ = false;
  bool routineRuns_ = false;
};

}  // namespace engine
