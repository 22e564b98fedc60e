#pragma once

#include <optional>
#include <string>

#include "framework/prelude.h"
#include "platform/json.h"

/// What a player would see and could touch. Points are window pixels.
namespace Inspect {

/// Adds "screen", "dialogs", "buttons" and "texts".
void Look(Json& answer);
/// A point at which a tap reaches the node's control, its middle if that will do.
std::optional<Vec2> Reach(Node& node);
/// Throws unless exactly one node whose path ends so can be reached.
Vec2 PointOf(const std::string& path);

}  // namespace Inspect
