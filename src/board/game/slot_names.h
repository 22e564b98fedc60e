#pragma once

// The names of the board's enumerations, for templates, dumps and the driver. The rules that
// declare them link without the reflection headers, so the names live here.

#include "board/rules/slot_type.h"
#include "platform/reflect.h"

ENUM_NAMES(SlotType, Emty, Disable, Block, InvisibleBarriers, Blindfold, Event)
ENUM_NAMES(SlotStatus, Emty, Image)
ENUM_NAMES(GamePropType, None, Eliminate)
ENUM_NAMES(GameStatus, None, Playing, Waiting, Anchor, Check, Pause, Win, Lost)
