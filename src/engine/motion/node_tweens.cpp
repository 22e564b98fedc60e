// The tweens that change a node. Each is owned by its node.

#include "engine/draw/image.h"
#include "engine/motion/tween.h"
#include "engine/motion/tween_runner.h"
#include "engine/scene/group.h"
#include "engine/scene/stage.h"

namespace engine {
namespace {

// How to read and write one property of a node. Plain function pointers are enough, as the lambdas
// given here capture nothing.
template <class T>
struct Property {
  T (*get)(Node&);
  void (*set)(Node&, T);
};

constexpr Property<Vec2> kLocalPosition{[](Node& n) { return n.localPosition(); },
                                        [](Node& n, Vec2 v) { n.SetLocalPosition(v); }};
constexpr Property<Vec2> kScale{[](Node& n) { return n.scale; },
                                [](Node& n, Vec2 v) { n.scale = v; }};

// Moves one property between two ends. The start is read from the node in Begin and not when the
// tween is made, so a tween that begins later sets out from where the node is by then.
template <class T>
class PropertyDriver final : public TweenState::Driver {
 public:
  /// Adds a detour to the straight way between the ends.
  using Detour = std::function<T(float t)>;

  PropertyDriver(Node& node, Property<T> property, T to, Detour detour)
      : node_(node), property_(property), to_(to), detour_(std::move(detour)) {}

  void Begin(bool relative) override {
    // Only the first call counts. SwapEnds calls this too, and reading the node again after that
    // would take the swapped start for the original one.
    if (std::exchange(endsKnown_, true) || !node_) return;
    from_ = property_.get(*node_);
    // With the node at 10, a relative 5 ends at 15.
    if (relative) to_ = from_ + to_;
  }

  void SwapEnds(bool relative) override {
    // The ends must be known before they can change places. A node at 10 with a target of 30 jumps
    // to 30 at once and then travels back to 10.
    Begin(relative);
    std::swap(from_, to_);
    property_.set(*node_, from_);
  }

  void Apply(double eased) override {
    if (!node_) return;
    const auto t = static_cast<float>(eased);
    // At exactly 1 the target itself is written and the detour left out, so no rounding remains in
    // the final value. Curves that overshoot still go past the ends through Lerp.
    const T straight = eased == 1 ? to_ : Lerp(from_, to_, t);
    property_.set(*node_, detour_ && eased != 1 ? straight + detour_(t) : straight);
  }

 private:
  Ref<Node> node_;
  Property<T> property_;
  T from_{};
  T to_;
  Detour detour_;
  bool endsKnown_ = false;
};

// Moves a node along a chain of straight pieces, measured by length, so that pieces of unequal
// length are passed at the same speed before easing.
class PathDriver final : public TweenState::Driver {
 public:
  PathDriver(Node& node, std::vector<Vec2> points, Tween::Curve curve)
      : node_(node), points_(std::move(points)), curve_(curve) {}

  void Begin(bool) override {
    if (!node_) return;
    // The path sets out from where the node is, so that point is put in front unless it is there
    // already. This also means that points_ is not empty when Apply reads its back. The points are
    // local positions, and the relative flag is ignored.
    if (points_.empty() || points_.front() != node_->localPosition())
      points_.insert(points_.begin(), node_->localPosition());
    // Smoothing comes before measuring, since length_ must be that of the points Apply walks
    // along.
    if (curve_ == Tween::Curve::CatmullRom) points_ = Smoothed();
    for (size_t i = 1; i < points_.size(); ++i) length_ += (points_[i] - points_[i - 1]).Length();
  }

  void Apply(double eased) override {
    if (!node_) return;
    // On pieces of 30 and 10, an eased value of 0.9 gives 36: the first piece uses up 30, and the
    // remaining 6 lands at 0.6 of the second. From 1 upwards the loop is skipped and the node sits
    // on the last point, so an overshooting ease does not leave the path's end.
    float left = length_ * static_cast<float>(eased);
    for (size_t i = 1; i < points_.size() && eased < 1; ++i) {
      const float step = (points_[i] - points_[i - 1]).Length();
      if (left < step)
        return node_->SetLocalPosition(Lerp(points_[i - 1], points_[i], left / step));
      left -= step;
    }
    node_->SetLocalPosition(points_.back());
  }

 private:
  // Replaces each piece by ten steps of a Catmull-Rom curve, which passes through the given
  // points. A step list leaves out its piece's end, because the next piece begins there; the very
  // last point is added after the loop. Three points become 21.
  std::vector<Vec2> Smoothed() const {
    constexpr int kSteps = 10;
    const int last = static_cast<int>(points_.size()) - 1;
    std::vector<Vec2> smooth;
    for (int i = 0; i < last; ++i) {
      // b and c are the ends of the piece, a and d their outer neighbours, which shape the bend.
      // At either end of the path the missing neighbour is replaced by the end point itself.
      const Vec2 a = points_[std::max(i - 1, 0)], b = points_[i];
      const Vec2 c = points_[i + 1], d = points_[std::min(i + 2, last)];
      for (int step = 0; step < kSteps; ++step) {
        const float t = static_cast<float>(step) / kSteps;
        smooth.push_back(b + (c - a + (a * 2 - b * 5 + c * 4 - d + ((b - c) * 3 + d - a) * t) * t) *
                                 t / 2);
      }
    }
    smooth.push_back(points_.back());
    return smooth;
  }

  Ref<Node> node_;
  std::vector<Vec2> points_;
  Tween::Curve curve_;
  float length_ = 0;
};

// Hands a driver to the stage's tween runner with the node as owner. OutQuad is the default that
// callers may replace with SetEase.
template <class T>
Tween Animate(AnyNode node, T to, double duration, Property<T> property,
              typename PropertyDriver<T>::Detour detour = nullptr) {
  return Stage::Get().tweens().Add(
      *node, duration, Ease::OutQuad,
      std::make_unique<PropertyDriver<T>>(*node, property, to, std::move(detour)));
}

// The target is the start plus nothing, so the swing makes all of the movement and the property
// ends where it began. `swings` counts half waves, which shrink as t grows: a punch of 10 with 2
// swings is at 7.5 when t is 0.25. The swing receives the eased value, so the ease is Linear to
// keep its rhythm even.
Tween Punch(AnyNode node, Property<Vec2> property, Vec2 punch, double duration, int swings) {
  const auto swing = [=](float t) { return punch * (std::sin(t * kPi * float(swings)) * (1 - t)); };
  return Animate<Vec2>(node, {}, duration, property, swing).SetRelative().SetEase(Ease::Linear);
}

}  // namespace

Tween Tween::LocalMove(AnyNode node, Vec2 to, double duration) {
  return Animate(node, to, duration, kLocalPosition);
}

Tween Tween::LocalMoveX(AnyNode node, float to, double duration) {
  return Animate(node, to, duration,
                 {[](Node& n) { return n.localPosition().x; },
                  [](Node& n, float x) {
                    // y is read afresh at each step, so a LocalMoveY or other code can move the
                    // node along y meanwhile.
                    n.SetLocalPosition({x, n.localPosition().y});
                  }});
}

Tween Tween::LocalMoveY(AnyNode node, float to, double duration) {
  return Animate(node, to, duration,
                 {[](Node& n) { return n.localPosition().y; },
                  [](Node& n, float y) {
                    n.SetLocalPosition({n.localPosition().x, y});
                  }});
}

Tween Tween::AnchorMove(AnyNode node, Vec2 to, double duration) {
  return Animate(node, to, duration,
                 {[](Node& n) { return n.anchoredPosition; },
                  [](Node& n, Vec2 v) { n.anchoredPosition = v; }});
}

Tween Tween::WorldMove(AnyNode node, Vec2 to, double duration) {
  return Animate(
      node, to, duration,
      {[](Node& n) { return n.worldPosition(); }, [](Node& n, Vec2 v) { n.SetWorldPosition(v); }});
}

Tween Tween::Size(AnyNode node, Vec2 to, double duration) {
  return Animate(node, to, duration,
                 {[](Node& n) { return n.sizeDelta; }, [](Node& n, Vec2 v) { n.sizeDelta = v; }});
}

Tween Tween::Scale(AnyNode node, Vec2 to, double duration) {
  return Animate(node, to, duration, kScale);
}

Tween Tween::ScaleBy(AnyNode node, float by, double duration) {
  // Adds only the change since the last step, so several of these, or other code, can alter the
  // scale together: totals of 0.2 and then 0.5 add 0.2 and 0.3. The running total is shared, so
  // copies of the callback keep one count.
  const auto added = std::make_shared<double>(0);
  return Value(0, by, duration, OwnedBy(*node, [&scale = node->scale, added](double total) {
                 const double step = total - std::exchange(*added, total);
                 scale += Vec2(step, step);
               }));
}

Tween Tween::Rotate(AnyNode node, float to, double duration) {
  return Animate(node, to, duration,
                 {[](Node& n) { return n.rotation; }, [](Node& n, float v) { n.rotation = v; }});
}

Tween Tween::Fade(AnyNode node, float to, double duration) {
  // The group must exist before the accessors below, which use group() without a check.
  node->GetOrAdd<Group>();
  return Animate(
      node, to, duration,
      {[](Node& n) { return n.group()->alpha; }, [](Node& n, float v) { n.group()->alpha = v; }});
}

Tween Tween::FadeGraphic(AnyNode node, float to, double duration) {
  // The accessors use graphic() unchecked, so the component is required up front.
  node->Require<Graphic>();
  return Animate(node, to, duration,
                 {[](Node& n) { return n.graphic()->color.a; },
                  [](Node& n, float v) { n.graphic()->color.a = v; }});
}

Tween Tween::Tint(AnyNode node, Color to, double duration) {
  node->Require<Graphic>();
  return Animate(node, to, duration,
                 {[](Node& n) { return n.graphic()->color; },
                  [](Node& n, Color v) { n.graphic()->color = v; }});
}

Tween Tween::Fill(AnyNode node, float to, double duration) {
  node->Require<Image>();
  return Animate(node, to, duration,
                 {[](Node& n) { return n.Get<Image>()->fillAmount; },
                  [](Node& n, float v) { n.Get<Image>()->fillAmount = v; }});
}

Tween Tween::LocalJump(AnyNode node, Vec2 to, float height, int jumps, double duration) {
  // Each jump is a parabola that is 0 at both ends and `height` in the middle. With 2 jumps and t
  // = 0.25, within is 0.5 and the lift is the full height. It is added to the straight way to the
  // target, and the Linear ease gives the jumps equal time.
  const auto arc = [=](float t) {
    const float within = std::fmod(t * float(jumps), 1.0f);
    return Vec2(0, 4 * height * within * (1 - within));
  };
  return Animate<Vec2>(node, to, duration, kLocalPosition, arc).SetEase(Ease::Linear);
}

Tween Tween::PunchScale(AnyNode node, Vec2 punch, double duration, int swings) {
  return Punch(node, kScale, punch, duration, swings);
}

Tween Tween::PunchPosition(AnyNode node, Vec2 punch, double duration, int swings) {
  return Punch(node, kLocalPosition, punch, duration, swings);
}

// The points are kept as given until the driver begins; only then are the node's position added
// and the curve smoothed.
Tween Tween::LocalPath(AnyNode node, std::vector<Vec2> points, double duration, Curve curve) {
  return Stage::Get().tweens().Add(*node, duration, Ease::OutQuad,
                                   std::make_unique<PathDriver>(*node, std::move(points), curve));
}

}  // namespace engine
