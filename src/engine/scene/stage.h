#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/scene/node.h"

namespace engine {

class Input;
class RoutineRunner;
class TweenRunner;

/// The scene tree and its frame. There is one at a time. World space has its origin at the centre
/// of the screen, which is always 720 units wide and at least 1280 high.
class Stage {
 public:
  static constexpr Vec2 kReferenceSize{720, 1280};

  Stage();
  ~Stage();
  static Stage& Get();

  Node& root() { return *root_; }
  /// The layer above the whole game, for what belongs to the device.
  Node& overlay() { return *overlay_; }
  Input& input() { return *input_; }
  TweenRunner& tweens() { return *tweens_; }
  RoutineRunner& routines() { return *routines_; }

  /// Fits the screen into a window; what is left over of the window stays blank.
  void SetPixelSize(Vec2 pixels);
  Vec2 size() const { return root_->sizeDelta; }
  /// From world space to window pixels, which run down from the top left.
  const Affine& worldToPixels() const { return worldToPixels_; }

  /// Input, start hooks, update hooks, routines, tweens, layout, destruction.
  void Update(double deltaTime);
  double deltaTime() const { return deltaTime_; }
  /// Seconds of game time since the start.
  double time() const { return time_; }

  /// Stops game time for as long as `holder` lives. Only what is in the overlay goes on.
  void FreezeWhile(AnyRef holder) { freezers_.push_back(std::move(holder)); }
  bool IsFrozen() const { return !freezers_.empty(); }
  /// Whether time passes for what `owner` owns.
  bool Runs(const Object* owner) const;

  void NotifyApplicationPause(bool paused);
  /// Destroys the whole tree, running the disable and destruction hooks.
  void Shutdown();

  /// The live nodes with this tag whose rectangle holds the point, topmost first.
  std::vector<Node*> NodesAt(Vec2 world, std::string_view tag);
  int CountNodes();

 private:
  friend class Component;
  friend class Node;

  void AwaitStart(Component& component) { unstarted_.push_back(&component); }
  void Bury(std::unique_ptr<Node> node) { graveyard_.push_back(std::move(node)); }
  void RunStartHooks();
  void EmptyGraveyard();

  std::unique_ptr<Node> root_;
  Node* overlay_ = nullptr;
  std::unique_ptr<Input> input_;
  std::unique_ptr<TweenRunner> tweens_;
  std::unique_ptr<RoutineRunner> routines_;
  std::vector<Component*> unstarted_;
  /// The started components with an update or layout hook, in the order in which they started.
  std::vector<Component*> updating_;
  std::vector<Component*> layingOut_;
  std::vector<std::unique_ptr<Node>> graveyard_;
  std::vector<AnyRef> freezers_;
  Affine worldToPixels_;
  double deltaTime_ = 0;
  double time_ = 0;
};

}  // namespace engine
