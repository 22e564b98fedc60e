#pragma once

#include "board/game/board_neighbours.h"
#include "platform/reflect.h"

namespace GameScene {
// The names go to analytics.
ENUM_NAMES(LostType, TimeOut, BoomBlasts, Event)
}  // namespace GameScene

namespace GameResult {
using GameScene::LostType;
}  // namespace GameResult
