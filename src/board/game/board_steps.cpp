/*
 * Tags the delayed board steps with one shared tween id, so that a single KillId cancels them
 * together.
 */
#include "board/game/board_steps.h"

#include "framework/tweens/tween_mgr.h"

namespace GameScene {
namespace {

constexpr const char* kBoardStepId = "BoardStep";

}  // namespace

Tween BoardStep(double delay, Action<> step) {
  return TweenMgr::DelayCall(delay, std::move(step)).SetId(kBoardStepId);
}

void DropBoardSteps() { Tween::KillId(kBoardStepId); }

}  // namespace GameScene
