/*
 * Works out the map's node and chest states from a count of cleared levels, and reads the layout
 * text, without touching the scene.
 */
#include "flow/challenge/map_rules.h"

#include <exception>

#include "framework/util/string_extend.h"
#include "platform/log.h"

namespace Challenge {

MapState MapStateOf(int nodes, int maxLv, int lvNum, bool received) {
  MapState state;
  // With 5 nodes and maxLv 2, nodes 0 and 1 are cleared, 2 is open, 3 and 4 are locked; start
  // becomes 1 and end 2.
  for (int i = 0; i < nodes; ++i)
    state.nodes.push_back(i < maxLv    ? NodeState::Cleared
                          : i == maxLv ? NodeState::Open
                                       : NodeState::Locked);
  if (maxLv - 1 >= 0 && maxLv - 1 < nodes) state.start = maxLv - 1;
  if (maxLv >= 0 && maxLv < nodes) state.end = maxLv;
  // The chest goes by lvNum, not by the number of nodes.
  state.chest = maxLv < lvNum ? NodeState::Locked : received ? NodeState::Cleared : NodeState::Open;
  return state;
}

std::vector<engine::Vec2> ParsePoses(const std::string& poses) {
  try {
    return StringExtend::ToVector2(poses, '|');
  } catch (const std::exception& error) {
    platform::Log::Error("The map layout \"" + poses + "\" is unreadable: " + error.what());
    return {};
  }
}

}  // namespace Challenge
