#pragma once

namespace engine {
class Node;
}

/// Boots the row's stage onto an empty screen, with what the game's start-up would have set up by
/// then: the managers, the profile and the tables. They outlive a row, so the first row of a run
/// that needs them makes them, and a later one finds them made.
void BootOnEmptyScreen(engine::Node& root);
