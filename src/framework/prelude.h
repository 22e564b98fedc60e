#pragma once

// What nearly every file of the game needs, and the one place that opens the two lower layers'
// namespaces to it.

#include <string>
#include <vector>

#include "engine/core/action.h"
#include "engine/core/event.h"
#include "engine/motion/tween.h"
#include "engine/scene/component.h"
#include "platform/log.h"
#include "platform/reflect.h"

namespace engine {
class Animator;
class Emitter;
class Image;
class Text;
}  // namespace engine

using namespace engine;
using namespace platform;

class MButton;
