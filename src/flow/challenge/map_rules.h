#pragma once

#include <string>
#include <vector>

#include "engine/core/geometry.h"

namespace Challenge {

/// The states of a node of the map, and of its chest.
enum class NodeState { Locked = 0, Open = 1, Cleared = 2 };

/// What the map shows for a number of cleared levels, apart from the screen.
struct MapState {
  std::vector<NodeState> nodes;
  /// Locked: not reached yet; Open: waiting to be taken; Cleared: taken.
  NodeState chest = NodeState::Locked;
  /// The last cleared node, where the arrow starts, and the open one, where it ends; -1 for none.
  int start = -1;
  int end = -1;
  /// The map takes taps at once; otherwise only once the arrow has arrived or the chest is taken.
  bool Locked() const { return chest != NodeState::Cleared; }
};

MapState MapStateOf(int nodes, int maxLv, int lvNum, bool received);

/// The node positions and, last, the chest's; a text that does not read gives none.
std::vector<engine::Vec2> ParsePoses(const std::string& poses);

}  // namespace Challenge
