#pragma once

#include "engine/scene/component.h"

namespace engine {

/// Fades a subtree or shuts it off from input.
class Group final : public Component {
 public:
  float alpha = 1;
  /// When false the subtree still stops taps, but receives none.
  bool interactable = true;
  /// When false taps go through the subtree to what is under it.
  bool blocksPointer = true;
  /// Takes neither alpha nor input state from the groups above.
  bool ignoreParent = false;
};

/// What all the groups above a node, and its own, add up to.
struct GroupState {
  float alpha = 1;
  bool interactable = true;
  bool blocksPointer = true;

  static GroupState Of(const Node& node) {
    return (node.parent() ? Of(*node.parent()) : GroupState()).Below(node);
  }

  GroupState Below(const Node& node) const {
    const Group* group = node.group();
    if (!group || !group->enabled()) return *this;
    const GroupState above = group->ignoreParent ? GroupState() : *this;
    return {above.alpha * group->alpha, above.interactable && group->interactable,
            above.blocksPointer && group->blocksPointer};
  }
};

}  // namespace engine
