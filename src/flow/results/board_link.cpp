/*
 * Fills two tables of callbacks so that the board and the result dialogs can call each other:
 * neighbours holds what the board asks for, board what the dialogs ask for. LinkBoard only stores
 * the lambdas; they look up the game scene and the managers when they are called, so a scene
 * replaced later is picked up without linking again. The hooks in board dereference Global::pMain,
 * so they need a game scene to be up.
 */
#include "flow/results/board_link.h"

#include "board/game/board_neighbours.h"
#include "board/game/game_scene_base.h"
#include "board/game/judge_control.h"
#include "board/hud/score_star_progress.h"
#include "board/hud/time_progress.h"
#include "board/props/prop_control.h"
#include "board/props/prop_expend_control.h"
#include "economy/banners/settlement_dialog.h"
#include "economy/dialogs/tooltip_dialog.h"
#include "economy/tasks/task_mgr.h"
#include "flow/results/result_board.h"
#include "flow/results/revive_dialogs.h"
#include "flow/results/win_dialog_base.h"
#include "flow/star_map/star_map_mgr.h"
#include "framework/global.h"
#include "framework/scenes/scene_mgr.h"
#include "services/adverts/ad_manager.h"
#include "services/adverts/placements.h"

namespace GameResult {
namespace {

GameScene::GameSceneBase& Main() { return *Global::pMain; }

}  // namespace

void LinkBoard() {
  GameScene::BoardNeighbours& asks = GameScene::neighbours;
  // The results act on the board they end, so they go with its screen.
  asks.openRevive = [](LostType kind) {
    SceneMgr::AddSceneDialog<ResurgenceDialog>("Prefab/ResurgenceDialog").Show(kind);
  };
  asks.openWin = [] { SceneMgr::AddSceneDialog<WinNorDialog>("Prefab/WinNorDialog").Show(); };
  asks.showSuccess = [](float seconds, Action<> then) {
    SceneMgr::AddSceneDialog<SettlementDialog>("Prefab/SettlementSuccDialog")
        .ShowSucc(seconds, then);
  };
  asks.countRemovedTiles = [](int tiles) {
    Global::pTask->ModifyTaskTemValue(ExternalTask::TaskType::Block, tiles, false);
  };
  asks.clearLevelTasks = [] { Global::pTask->ClearTemValue(); };
  asks.showTooltip = [](const std::string& key) {
    // Free: the board may close the tooltip after it has gone by itself with a scene change.
    return Action<>([tooltip = Ref<TooltipDialog>(TooltipDialog::CreateDown(key))] {
      if (tooltip) tooltip->Close();
    });
  };
  // Interstitials that the board asks for go out under the Set placement, those of the lost dialog
  // under Settlement.
  asks.showLvInterstitial = [](Action<std::string> done) {
    Global::ShowLvInterstitial(std::move(done), INTER_PLACE::Set);
  };
  asks.showBanner = [](bool show) {
    if (show) {
      Global::ShowBanner();
    } else {
      AdManager::I().BannerHide();
    }
  };
  asks.setStar = [](int level, int stars) { Global::pStarMapMgr->SetStar(level, stars); };
  board.score = [] { return Main().pScore->GetScore(); };
  board.stars = [] { return Main().pScore->GetStarCount(); };
  board.eliminated = [] { return Main().pJudgeCtrl->counters.nEliminate; };
  board.residue = [] { return Main().pJudgeCtrl->counters.nResidueNum; };
  // The order is a contract: WithPropUses reads the counts by position, as hint, random, image and
  // magic.
  board.propUses = [] {
    const PropControl& props = *Main().pPropCtrl;
    return std::array<int, 4>{props.pPropHint->nUseNum, props.pPropRefresh->nUseNum,
                              props.pPorpAtlas->nUseNum, props.pPropMagicStick->nUseNum};
  };
  board.timeLeft = [] { return Main().pTimer->Time(); };
  board.initOne = [] { Main()._InitOne(); };
  board.resetLevel = [] { Main().ResetLevel(); };
  // The status goes back to Playing before RebirthLevel runs, so the level is revived on a board
  // that already counts as in play.
  board.rebirth = [](LostType kind) {
    Main().SetGameStatus(GameStatus::Playing);
    Main().RebirthLevel(kind);
  };
}

}  // namespace GameResult
