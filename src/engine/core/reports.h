#pragma once

#include <functional>
#include <string>

#include "engine/core/ref.h"

namespace platform {
class Json;
}

/// What a test tool may ask the game by name beyond what the scene shows, such as the state of a
/// board. The game sets the reports that only it can give.
namespace engine::Reports {

/// An object whose members are added to the tool's answer.
using Report = std::function<platform::Json()>;

/// Replaces the report of that name. It ends with its owner.
void Set(const std::string& name, AnyRef owner, Report report);
/// Throws when there is no such report now.
platform::Json Get(const std::string& name);

}  // namespace engine::Reports
