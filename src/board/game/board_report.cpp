/*
 * Builds the JSON behind the report "board": figures for the whole board, such as status, score
 * and time, and one object per cell in index order. The closure handed to Reports keeps a
 * reference to the scene and reads its members each time it runs, so a reading describes the board
 * of that moment.
 */
#include "board/game/board_report.h"

#include "board/game/game_scene_base.h"
#include "board/game/slot_control_base.h"
#include "board/game/slot_item.h"
#include "board/game/slot_names.h"
#include "board/hud/score_star_progress.h"
#include "board/hud/time_progress.h"
#include "board/level_mgr/level_manager_base.h"
#include "engine/core/reports.h"
#include "engine/input/input.h"
#include "engine/input/touchable.h"
#include "engine/scene/stage.h"
#include "framework/global.h"
#include "platform/json.h"

namespace GameScene {

namespace {

using platform::Json;

/// A cell's centre in window pixels, and whether a finger there would press that cell and not
/// something laid over it.
Json CellReport(const SlotControlBase& board, int index) {
  const linkboard::Cell& cell = board.board[index];
  const Node& node = board.Cell(index).node();
  const Affine& toPixels = Stage::Get().worldToPixels();
  // The centre is rounded before the hit test, so "reachable" speaks of exactly the pixel that is
  // reported: 100.6 is both tested and reported as 101.
  const Vec2 pixel = toPixels * node.worldPosition();
  const Vec2 point(std::round(pixel.x), std::round(pixel.y));
  const Touchable* pressed = Input::Get().HitTest(toPixels.Inverse() * point).press;
  // An empty cell reports kind 0 whatever its nKind holds. The press must land on the cell's own
  // node, so a node laid over it makes the cell unreachable.
  return Json(Json::Object{})
      .Set("kind", cell.HasTile() ? cell.nKind : 0)
      .Set("type", static_cast<int>(cell.kType))
      .Set("bomb", cell.bBoom)
      .Set("x", static_cast<int>(point.x))
      .Set("y", static_cast<int>(point.y))
      .Set("reachable", node.IsLive() && pressed && &pressed->node() == &node);
}

}  // namespace

void ReportBoard(GameSceneBase& scene) {
  Reports::Set("board", scene, [&scene] {
    const SlotControlBase& board = *scene.pSlotCtrl;
    Json::Array cells;
    for (int i = 0; i < board.board.Size(); ++i) cells.push_back(CellReport(board, i));
    return Json(Json::Object{})
        .Set("status", EnumName(scene.kGameStatus))
        .Set("level", Global::pLevel ? Global::pLevel->nCurLv : -1)
        .Set("columns", board.board.Columns())
        .Set("rows", board.board.Rows())
        .Set("score", scene.pScore->GetScore())
        .Set("time", scene.pTimer->Time())
        .Set("cells", Json(std::move(cells)));
  });
}

}  // namespace GameScene
