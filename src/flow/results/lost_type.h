#pragma once

#include "platform/reflect.h"

namespace GameResult {

/// How a level was lost. The names go to analytics.
enum class LostType { TimeOut = 0, BoomBlasts = 1, Event = 2 };
ENUM_NAMES(LostType, TimeOut, BoomBlasts, Event)

}  // namespace GameResult
