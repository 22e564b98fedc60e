/*
 * Turns a refused pair into a short-lived drawing: a rule query yields a route, pieces are cloned
 * along it and a tooltip opens with the route's key. The cloned nodes go into one list and the
 * tooltip's closer is kept beside it, so a single hide removes the whole explanation. That hide
 * runs from the delay, from outside calls, before a new drawing and on destruction, so it also has
 * to work when nothing is shown.
 */
#include "board/game/link_fail_control.h"

#include "board/game/board_neighbours.h"
#include "board/game/game_scene_base.h"
#include "board/game/judge_control.h"
#include "board/game/link_line.h"
#include "board/game/slot_control_base.h"
#include "board/level_mgr/level_manager_base.h"
#include "engine/draw/text.h"
#include "engine/scene/register.h"
#include "engine/scene/template.h"
#include "framework/global.h"
#include "framework/tweens/tween_mgr.h"

namespace GameScene {
namespace {

constexpr const char* kHideId = "Sequence_HideLinkLine";
constexpr float kCircle = 40;

}  // namespace

bool LinkFailControl::IsCanDraw() const {
  return !Global::isChallengeLv && Global::pLevel &&
         (Global::pLevel->nCurLv == 1 || Global::pLevel->nCurLv == 2);
}

bool LinkFailControl::DrawLinkFail(int first, int second) {
  if (!IsCanDraw()) return false;
  // The closer is emptied before it is called, so a closer that leads back here finds nothing to
  // run twice.
  if (pDialog) std::exchange(pDialog, {})();
  const linkboard::Board& board = Global::pMain->pSlotCtrl->board;
  const std::optional<linkboard::FailRoute> route =
      linkboard::ExplainFailedLink(board, board.LocOf(first), board.LocOf(second));
  if (!route) return false;
  // Must come before the new tooltip and pieces are stored, or it would remove them too.
  HideLinkLine();
  pDialog = neighbours.showTooltip(route->key);
  DrawPaths(route->points);
  TweenMgr::DelayCall(2, Owned(&LinkFailControl::HideLinkLine)).SetId(kHideId);
  return true;
}

Node& LinkFailControl::Pop(const Ref<Node>& original, const Ref<Node>& parent) {
  Node& piece = Clone(original, parent);
  ltLine.emplace_back(piece);
  return piece;
}

// The route runs from the second tile to the first; the lines and the numbers of the turns are
// laid from the first tile's side.
void LinkFailControl::DrawPaths(const std::vector<linkboard::Loc>& route) {
  const JudgeControl& judge = *Global::pMain->pJudgeCtrl;
  const int n = static_cast<int>(route.size());
  // The walk starts at the back of the route, which is the first tile: four points give i = 2, 1,
  // 0 and three lines.
  for (int i = n - 2; i >= 0; --i) {
    const Vec2 from = judge.GetSlotPos(route[i + 1]);
    const Vec2 to = judge.GetSlotPos(route[i]);
    LayLine(Pop(IsHorizontal(from, to) ? tfCellLineH : tfCellLineV, lineParent), from, to);
  }
  // Both ends are tiles and get no circle. Four points put 1 on route[2] and 2 on route[1]; with
  // three points the single turn keeps a blank label.
  for (int i = n - 2, k = 1; i >= 1; --i, ++k) {
    Node& circle = Pop(tfCellCircle, circleParent);
    LayJoint(circle, judge.GetSlotPos(route[i]), kCircle);
    if (Node* label = circle.Find("Text")) {
      if (Text* text = label->Get<Text>()) text->text = n < 4 ? "" : std::to_string(k);
    }
  }
  const auto [l1, l2] = linkboard::ErrorLeg(route);
  Node& error = Pop(tfCellError, circleParent);
  error.SetActive(true);
  error.SetLocalPosition((judge.GetSlotPos(l1) + judge.GetSlotPos(l2)) * 0.5f);
}

void LinkFailControl::HideLinkLine() {
  // Ends the pending delay as well, so an old timer cannot hide a later drawing.
  Tween::KillId(kHideId);
  for (const Ref<Node>& piece : ltLine) {
    if (piece) piece->Destroy();
  }
  ltLine.clear();
  if (pDialog) std::exchange(pDialog, {})();
}

}  // namespace GameScene

REGISTER_COMPONENT(GameScene::LinkFailControl, Component, tfCellLineH, tfCellLineV, tfCellCircle,
                   tfCellError, circleParent, lineParent);
