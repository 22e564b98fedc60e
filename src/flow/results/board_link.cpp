#include "flow/results/board_link.h"

#include "board/game/board_neighbours.h"
#include "board/game/game_scene_base.h"
#include "board/game/judge_control.h"
#include "board/hud/score_star_progress.h"
#include "board/hud/time_progress.h"
#include "board/props/prop_control.h"
#include "board/props/prop_expend_control.h"
#include "economy/banners/settlement_dialog.h"
#include "economy/tasks/task_mgr.h"
#include "flow/results/result_board.h"
#include "flow/results/revive_dialogs.h"
#include "flow/results/win_dialog_base.h"
#include "framework/global.h"
#include "framework/scenes/scene_mgr.h"

namespace GameResult {
namespace {

GameScene::GameSceneBase& Main() { return *Global::pMain; }

}  // namespace

void LinkBoard() {
  GameScene::BoardNeighbours& asks = GameScene::neighbours;
  asks.openRevive = [](LostType kind) {
    SceneMgr::AddNode<ResurgenceDialog>("Prefab/ResurgenceDialog").Show(kind);
  };
  asks.openWin = [] { SceneMgr::AddNode<WinNorDialog>("Prefab/WinNorDialog").Show(); };
  asks.showSuccess = [](float seconds, Action<> then) {
    SceneMgr::AddNode<SettlementDialog>("Prefab/SettlementSuccDialog").ShowSucc(seconds, then);
  };
  asks.countRemovedTiles = [](int tiles) {
    Global::pTask->ModifyTaskTemValue(ExternalTask::TaskType::Block, tiles, false);
  };
  board.score = [] { return Main().pScore->GetScore(); };
  board.stars = [] { return Main().pScore->GetStarCount(); };
  board.eliminated = [] { return Main().pJudgeCtrl->counters.nEliminate; };
  board.residue = [] { return Main().pJudgeCtrl->counters.nResidueNum; };
  board.propUses = [] {
    const PropControl& props = *Main().pPropCtrl;
    return std::array<int, 4>{props.pPropHint->nUseNum, props.pPropRefresh->nUseNum,
                              props.pPorpAtlas->nUseNum, props.pPropMagicStick->nUseNum};
  };
  board.timeLeft = [] { return Main().pTimer->Time(); };
  board.initOne = [] { Main()._InitOne(); };
  board.resetLevel = [] { Main().ResetLevel(); };
  board.rebirth = [](LostType kind) {
    Main().SetGameStatus(GameStatus::Playing);
    Main().RebirthLevel(kind);
  };
}

}  // namespace GameResult
