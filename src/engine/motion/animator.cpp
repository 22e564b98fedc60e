/*
 * Poses a node's subtree from the keyframes of one clip at a time. Begin binds the tracks to
 * nodes, shows the first frame and makes sure that one Run routine is going, which calls Advance
 * once a frame. Advance moves time_, poses, raises cues and hands over to Finish at the end, which
 * begins the next queued clip, starts another lap or stops. Event handlers and node hooks may call
 * Play or Stop in the middle of this, so take_ rises with each of those, and work begun under an
 * older take gives up.
 */
#include "engine/motion/animator.h"

#include "engine/draw/image.h"
#include "engine/motion/emitter.h"
#include "engine/motion/routine.h"
#include "engine/scene/group.h"
#include "engine/scene/register.h"
#include "engine/scene/stage.h"
#include "platform/log.h"

namespace engine {
namespace {

using Property = Clip::Property;

/// Where a property that is one plain number lives.
float* NumberOf(Node& node, Property property) {
  // Null means that the property is not one plain number, and Read and Write then go on to their
  // own switch. Scale yields only x here; Write copies it to y.
  switch (property) {
    case Property::Scale:
    case Property::ScaleX: return &node.scale.x;
    case Property::ScaleY: return &node.scale.y;
    case Property::Rotation: return &node.rotation;
    case Property::Alpha: return &node.GetOrAdd<Group>().alpha;
    case Property::Width: return &node.sizeDelta.x;
    case Property::Height: return &node.sizeDelta.y;
    case Property::Fill: return &node.Require<Image>().fillAmount;
    default: return nullptr;
  }
}

}  // namespace

void Animator::CheckTemplate() {
  if (!play.empty() && !clips.contains(play)) throw std::logic_error("there is no clip " + play);
  for (const auto& [name, clip] : clips)
    for (const Clip::Track& track : clip->tracks) node().At(track.path);
  for (const auto& [name, sprites] : skins)
    for (const auto& [path, sprite] : sprites) node().At(path).Require<Image>();
}

void Animator::OnEnable() {
  if (!play.empty() && !playing_) Play(play);
}

void Animator::Play(const std::string& name, Wrap wrap) {
  queue_.clear();
  Begin(name, wrap);
}

void Animator::Queue(const std::string& name, Wrap wrap, double delay) {
  if (playing_) return queue_.push_back({name, wrap, delay});
  Begin(name, wrap);
  // A delay is negative time. With a delay of 0.5 the first frame that Begin posed stays up while
  // time_ climbs from -0.5, and Advance holds back onStart until it reaches 0.
  time_ = -delay;
}

void Animator::Stop() {
  // Makes an Advance or Pose that is still on the call stack drop the rest of its work.
  ++take_;
  playing_ = false;
  queue_.clear();
}

void Animator::SetMix(const std::string& from, const std::string& to, double seconds) {
  mixes_[from + ">" + to] = seconds;
}

void Animator::SetSkin(const std::string& name) {
  const auto* sprites = skins.Find(name);
  if (!sprites) return platform::RecordError(node().Path() + " has no skin " + name);
  for (const auto& [path, sprite] : *sprites) node().At(path).Require<Image>().sprite = sprite;
}

void Animator::SetTime(double seconds) {
  time_ = std::clamp(seconds, 0.0, clip_->length);
  // Ends a cross-fade, so that the pose is purely the clip's own at that time.
  mixLength_ = 0;
  Pose();
}

double Animator::LengthOf(const std::string& name) const {
  const Clip* clip = clips.Find(name);
  return clip ? (*clip)->length : 0;
}

void Animator::Begin(const std::string& name, Wrap wrap) {
  const Clip* clip = clips.Find(name);
  if (!clip) platform::RecordError(node().Path() + " has no clip " + name);
  // The mix must be looked up before current_ is overwritten, as its key joins the old name and
  // the new one, such as "idle>walk".
  const double* mix = mixes_.Find(current_ + ">" + name);
  mixLength_ = mix ? *mix : 0;
  // A missing clip becomes an empty one of length 0, so the first Advance with speed above 0
  // raises onStart and then onFinish.
  clip_ = clip ? *clip : Clip();
  current_ = name;
  wrap_ = wrap != Wrap::AsAuthored ? wrap : clip_->loop ? Wrap::Loop : Wrap::Hold;
  time_ = mixTime_ = 0;
  ++take_;
  playing_ = true;
  announced_ = false;
  bindings_.clear();
  for (const Clip::Track& track : clip_->tracks) {
    // A path that finds nothing still gets a binding, because bindings_[i] must belong to
    // tracks[i]. The values to fade from are read here, before Pose overwrites them.
    Node* target = node().Find(track.path);
    bindings_.push_back({target, target && mix ? Read(*target, track.property) : Clip::Value()});
  }
  Pose();
  // The flag stays set until Run leaves its loop, so a Stop and a Play within one frame carry on
  // with the same routine instead of adding a second, which would double the speed.
  if (!std::exchange(routineRuns_, true)) StartRoutine(Run());
}

Routine Animator::Run() {
  while (playing_) {
    co_await NextFrame();
    // playing_ is tested again because the clip may have been stopped during the wait. A speed of
    // zero or less freezes the clip; time does not run backwards.
    if (playing_ && speed > 0 && (IsLive() || wrap_ != Wrap::Loop))
      platform::Guarded(current_, [&] { Advance(Stage::Get().deltaTime() * speed); });
  }
  routineRuns_ = false;
}

void Animator::Advance(double seconds) {
  const int take = take_;
  const double before = time_;
  time_ += seconds;
  mixTime_ += seconds;
  if (time_ < 0) return;
  const bool first = !std::exchange(announced_, true);
  if (first) onStart(current_);
  if (take != take_) return;
  Pose();
  // A step covers the times after `before` up to and including time_, so a cue on the border of
  // two steps is raised once. A cue at 0 would fall outside a step that starts at 0, hence the -1
  // on the first step.
  RaiseCues(first && before <= 0 ? -1 : before, time_);
  if (take == take_ && time_ + 1e-6 >= clip_->length) Finish();
}

void Animator::RaiseCues(double from, double to) {
  // This copy keeps the clip's data alive if an onFrame handler begins another clip. Emitters come
  // first because such a handler may also replace bindings_.
  const Clip clip = clip_;
  const auto due = [&](double time) { return time > from + 1e-6 && time <= to + 1e-6; };
  for (size_t i = 0; i < clip->tracks.size(); ++i)
    if (clip->tracks[i].property == Property::Emit && bindings_[i].node)
      for (const Clip::Key& key : clip->tracks[i].keys)
        if (due(key.time)) bindings_[i].node->Require<Emitter>().Play();
  for (const Clip::Cue& cue : clip->cues)
    if (due(cue.time)) onFrame(cue.parameter);
}

void Animator::Finish() {
  // Begin overwrites current_, so the name is kept for onFinish. That event comes last: a Play
  // from its handler then acts on settled state and is not undone here.
  const std::string finished = current_;
  if (!queue_.empty()) {
    const Queued next = queue_.front();
    queue_.erase(queue_.begin());
    Begin(next.name, next.wrap);
    time_ = -next.delay;
  } else if (wrap_ == Wrap::Loop) {
    // The next Advance starts from 0 and unannounced again, so each lap raises onStart and the
    // cues at time 0.
    time_ = 0;
    announced_ = false;
  } else {
    // Cleared before SetTime, whose Pose may run hooks that play something else; clearing it
    // afterwards would stop that clip.
    playing_ = false;
    SetTime(wrap_ == Wrap::Once ? 0 : clip_->length);
  }
  onFinish(finished);
}

void Animator::Pose() {
  const Clip clip = clip_;
  const int take = take_;  // showing a node runs its hooks, which may play something else
  for (size_t i = 0; take == take_ && i < bindings_.size(); ++i) {
    if (!bindings_[i].node) continue;
    const Clip::Track& track = clip->tracks[i];
    Clip::Value value = track.At(time_);
    // With a mix of 0.2 seconds, 0.05 seconds in, the value is a quarter of the way from fadeFrom
    // to the clip's own. Without a mix the length is 0 and the division is not reached.
    if (mixTime_ < mixLength_)
      value = Clip::Value::Blend(bindings_[i].fadeFrom, value, float(mixTime_ / mixLength_));
    Write(*bindings_[i].node, track.property, value);
  }
}

// Holds the offset that clips have already added to a node. It outlasts a clip, so the next one
// replaces that offset instead of adding to it.
Vec2& Animator::OffsetOf(Node& target) { return offsets_[target]; }

Clip::Value Animator::Read(Node& target, Property property) {
  if (const float* number = NumberOf(target, property)) return {*number};
  switch (property) {
    case Property::X: return {OffsetOf(target).x};
    case Property::Y: return {OffsetOf(target).y};
    case Property::Color: return {.color = target.Require<Graphic>().color};
    case Property::Sprite: return {.sprite = target.Require<Image>().sprite};
    default: return {float(target.active())};
  }
}

void Animator::Write(Node& target, Property property, const Clip::Value& value) {
  if (float* number = NumberOf(target, property)) *number = value.number;
  // Offsets are applied as differences, so the game may move a node that a clip is moving too.
  switch (property) {
    // If the last offset was 5 and the new one is 10, the node moves by 5, wherever the game has
    // put it since.
    case Property::X:
      target.anchoredPosition.x += value.number - std::exchange(OffsetOf(target).x, value.number);
      break;
    case Property::Y:
      target.anchoredPosition.y += value.number - std::exchange(OffsetOf(target).y, value.number);
      break;
    case Property::Scale: target.scale.y = value.number; break;
    case Property::Active: target.SetActive(value.number > 0.5f); break;
    case Property::Color: target.Require<Graphic>().color = value.color; break;
    case Property::Sprite: target.Require<Image>().sprite = value.sprite; break;
    default: break;
  }
}

}  // namespace engine

REGISTER_COMPONENT(engine::Animator, engine::Component, clips, skins, play, speed, onFinish,
                   onFrame);
