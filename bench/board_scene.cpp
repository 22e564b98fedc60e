// The board screen on the road's largest board, with the level's effects running: the bars, the
// deal, a selected tile's frame, the hint's pulse, the timer and the props' idle hint, and then a
// link every 0.45 s, with its line, stars, removal and combo, so that the slowest frames show the
// work of a link.

#include "app/app.h"
#include "bench.h"
#include "board/game/game_scene_base.h"
#include "board/game/judge_control.h"
#include "board/game/slot_control_base.h"
#include "board/level_mgr/level_mgr.h"
#include "board/levels/level_config.h"
#include "board/rules/pair_search.h"
#include "engine/scene/stage.h"
#include "engine/scene/template.h"
#include "framework/global.h"
#include "framework/scenes/scene_mgr.h"
#include "framework/tweens/tween_mgr.h"
#include "game_set_up.h"

namespace {

using namespace engine;

/// The index of the road level with the most cells to play.
int LargestLevel() {
  int best = 1, most = 0;
  for (int i = 1; i < static_cast<int>(LevelConfig::ayLevels.size()); ++i) {
    LevelData& level = LevelConfig::ayLevels[static_cast<size_t>(i)];
    level.LoadShape(false);
    if (level.nUsableSlotCount > most) most = level.nUsableSlotCount, best = i;
  }
  return best;
}

/// Links the hint pair every `period` seconds, as a quick player would, `links` times; then the
/// player stops and the board comes to rest, so that the still screen draws nothing.
void LinkInTurn(double period, int links) {
  TweenMgr::DelayCall(period, [period, links] {
    GameScene::GameSceneBase& scene = *Global::pMain;
    GameScene::SlotControlBase& board = *scene.pSlotCtrl;
    if (links == 0) {
      board.ClearSlotSelect();
      board.CheckSlotHint();
      scene.pJudgeCtrl->HideLinkLine();
      return;
    }
    const std::optional<linkboard::HintPair> pair = linkboard::FindHintPair(board.board);
    if (scene.kGameStatus == GameStatus::Playing && pair) {
      board.ClickBtnSlot(board.Cell(pair->a));
      board.ClickBtnSlot(board.Cell(pair->b));
    }
    LinkInTurn(period, links - 1);
  });
}

void BuildBoard(Node& root) {
  BootOnEmptyScreen(root);
  Global::pNorLevel->nCurLv = LargestLevel();
  // In the main layer, which the boot's first change of screen leaves alone.
  Instantiate("_ScenePrefab/GameScene", SceneMgr::tfMainRoot);
  // Once the cells have flown in: a tile is selected and the hint pulses on a pair.
  TweenMgr::DelayCall(1.2, [] {
    GameScene::SlotControlBase& board = *Global::pMain->pSlotCtrl;
    board.ClickBtnSlot(board.Cell(board.board.TileIndexes().back()));
    board.SetLinkHint();
    // Nine links during the measured frames, and rest before the still ones.
    LinkInTurn(0.45, 9);
  });
}

}  // namespace

BENCH_SCENE("a level, largest board", BuildBoard);
