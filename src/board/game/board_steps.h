#pragma once

#include "framework/prelude.h"

namespace GameScene {

/// A step that the board schedules for the layout it has dealt: the end of the deal, a slide, a
/// refill, a shuffle. A new deal drops every such step still pending, so that nothing of a run
/// that a restart or the next layer has replaced acts on the new board.
Tween BoardStep(double delay, Action<> step);
void DropBoardSteps();

}  // namespace GameScene
