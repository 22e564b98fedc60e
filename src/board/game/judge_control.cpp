/*
 * Shows links, flies stars to the score and carries a removal through to the next check of the
 * board. CheckLink finds and draws the path; the latch "AnchorMove" runs AnchorMove, which counts
 * the step, lets kinds recover when the level asks for it and slides the tiles if needed. That
 * chain ends in SwitchStatusCheck, which asks the scene for a Check, and a board found without a
 * link comes back here through RefreshSlot. Line pieces and stars are hidden and pooled for reuse.
 */
#include "board/game/judge_control.h"

#include "board/game/board_neighbours.h"
#include "board/game/board_steps.h"
#include "board/game/game_scene_base.h"
#include "board/game/link_line.h"
#include "board/game/slot_control_base.h"
#include "board/hud/combo_crl.h"
#include "board/hud/score_star_progress.h"
#include "board/hud/time_progress.h"
#include "board/level_mgr/level_manager_base.h"
#include "board/rules/grid_geometry.h"
#include "board/rules/link_step.h"
#include "board/rules/refresh.h"
#include "board/save/record_level_mgr.h"
#include "data/config/const_tables.h"
#include "engine/scene/register.h"
#include "engine/scene/template.h"
#include "framework/events/counter_mgr.h"
#include "framework/events/dispatcher_mgr.h"
#include "framework/global.h"
#include "framework/scenes/scene_mgr.h"
#include "framework/tweens/tween_mgr.h"
#include "framework/util/m_math.h"

namespace GameScene {
namespace {

constexpr const char* kAnchorMove = "AnchorMove";
constexpr float kJoint = 18;

// The judge whose step the latch "AnchorMove" runs; a judge of a newer scene takes it over.
JudgeControl* latch_owner = nullptr;

}  // namespace

void JudgeControl::OnCreate() {
  for (const Ref<Node>& shown : {tfCellStar, tfHCellLine, tfVCellLine, tfCCellLine}) {
    shown->SetActive(false);
  }
  ltFuncSlotItem = {linkboard::Side::Up, linkboard::Side::Down, linkboard::Side::Left,
                    linkboard::Side::Right};
  CounterMgr::Create(Owned(&JudgeControl::AnchorMove), kAnchorMove, false);
  latch_owner = this;
}

void JudgeControl::OnDestroy() {
  // A screen change can create the next judge's latch before this one is gone.
  if (latch_owner != this) return;
  CounterMgr::Clear(kAnchorMove);
  latch_owner = nullptr;
}

void JudgeControl::Init(SlotControlBase& board, LevelData& level_data) {
  pBoard = board;
  pLevel = &level_data;
  const RecordLevelMgr* record = Global::pRecordMgr;
  // A resumed level takes its counts from the record, so it goes on where it stopped; a fresh one
  // starts from the level data with nothing eliminated.
  if (record && record->bLoad && record->pData) {
    counters = {record->pData->nMoveNum, record->pData->nResidueNum, record->pData->nEliminate};
  } else {
    counters = {level_data.movenum, level_data.nUsableSlotCount, 0};
  }
}

Vec2 JudgeControl::GetSlotPos(linkboard::Loc at) const {
  const linkboard::Board& board = pBoard->board;
  const Vec2 star = tfCellStar->size();
  const linkboard::Point pos =
      linkboard::SlotPos(board.Columns(), board.Rows(), pBoard->CellSize(), {star.x, star.y}, at);
  return {pos.x, pos.y};
}

bool JudgeControl::CheckLink(int a, int b) {
  const linkboard::Board& board = pBoard->board;
  const std::optional<linkboard::LinkPath> path =
      linkboard::LinkGrid(board).Path(board.LocOf(a), board.LocOf(b));
  if (!path) return false;
  // The pieces of an earlier link return to the pool first, so the lines of two links are not
  // mixed. A pair without a path returns before this and leaves the display alone.
  HideLinkLine();
  DrawLinkLine(*path);
  if (bShowStar) DrawLinkStar(*path);
  TweenMgr::DelayCall(0.3, Owned(&JudgeControl::HideLinkLine));
  return true;
}

void JudgeControl::DrawLinkLine(const linkboard::LinkPath& path) {
  const std::vector<linkboard::Loc> points = path.Points();
  // Points A, B, C and D give three segments, with joints at B and C only. A straight link has two
  // points and gets no joint.
  for (size_t i = 1; i < points.size(); ++i) {
    DrawLine(GetSlotPos(points[i - 1]), GetSlotPos(points[i]));
  }
  for (size_t i = 1; i + 1 < points.size(); ++i) DrawPos(GetSlotPos(points[i]));
}

Node& JudgeControl::PopLine(lineType type) {
  std::vector<Ref<Node>>& pool = skPoolLine[type];
  Node* piece = nullptr;
  if (!pool.empty()) {
    piece = &*pool.back();
    pool.pop_back();
  } else {
    const Ref<Node>& original = type == lineType::Circle     ? tfCCellLine
                                : type == lineType::Vertical ? tfVCellLine
                                                             : tfHCellLine;
    piece = &Clone(original, type == lineType::Circle ? circleParent : lineParent);
  }
  // Each piece handed out is entered here with its type, which is how HideLinkLine finds it and
  // returns it to the right pool.
  ltLine.emplace_back(type, *piece);
  return *piece;
}

void JudgeControl::DrawLine(Vec2 p1, Vec2 p2) {
  LayLine(PopLine(IsHorizontal(p1, p2) ? lineType::Horizontal : lineType::Vertical), p1, p2);
}

void JudgeControl::DrawPos(Vec2 p) { LayJoint(PopLine(lineType::Circle), p, kJoint); }

void JudgeControl::HideLinkLine() {
  for (const auto& [type, piece] : ltLine) {
    // An empty reference is dropped, because PopLine dereferences whatever it takes from the pool.
    if (!piece) continue;
    piece->SetActive(false);
    skPoolLine[type].push_back(piece);
  }
  ltLine.clear();
}

void JudgeControl::DrawLinkStar(const linkboard::LinkPath& path) {
  for (const linkboard::Loc& cell : path.Cells()) CreateStar(GetSlotPos(cell));
}

void JudgeControl::CreateStar(Vec2 pos) {
  Node* star = nullptr;
  if (!skPoolStar.empty()) {
    star = &*skPoolStar.back();
    skPoolStar.pop_back();
  } else {
    star = &Clone(tfCellStar, starParent);
  }
  const Ref<Node> handle(*star);
  // The list of flying stars lets ClearStar call back those still on their way.
  ltStars.push_back(handle);
  star->SetLocalPosition(pos);
  star->SetActive(true);
  star->scale = {0, 0};
  GameSceneBase& scene = *Global::pMain;
  // ModifyScore runs at take-off and UpdateScore at landing, 0.25 + 0.6 = 0.85 seconds later.
  scene.pScore->ModifyScore(1);
  // LocalMove works in the parent's space, so the score star's world position is converted to it
  // first.
  const Vec2 target = starParent->ToLocal(tfStarPos->worldPosition());
  Tween::Sequence(*star)
      .Append(Tween::Scale(*star, 1, 0.25))
      .Append(Tween::LocalMove(*star, target, 0.6).SetEase(Ease::InQuad))
      .OnComplete(Owned([this, handle] {
        Global::pMain->pScore->UpdateScore(1, false);
        PushStar(handle);
      }));
}

void JudgeControl::PushStar(const Ref<Node>& star) {
  star->SetActive(false);
  skPoolStar.push_back(star);
  std::erase_if(ltStars, [&](const Ref<Node>& flying) { return flying.Is(star); });
}

void JudgeControl::ClearStar() {
  for (const Ref<Node>& star : ltStars) {
    // The flight is killed before the star is pooled; otherwise its completion would pool the same
    // star a second time.
    Tween::KillTarget(*star);
    star->SetActive(false);
    skPoolStar.push_back(star);
  }
  ltStars.clear();
}

double JudgeControl::TimeFlyStar(Vec2 world_pos, int count, Action<> callback) {
  Node& top = *SceneMgr::tfTopRoot;
  const Vec2 p1 = top.ToLocal(world_pos);
  const Vec2 p3 = top.ToLocal(tfStarPos->worldPosition());
  // The middle point bends the flight: it lies halfway across but already at the target's height,
  // so going from (0, 0) to (200, 400) it is (100, 400).
  const Vec2 p2{p1.x + (p3.x - p1.x) * 0.5f, p3.y};
  ScoreStarProgress& score = *Global::pMain->pScore;
  score.ModifyScore(count);
  // At most 30 stars fly, each worth a whole share. A count of 70 gives 30 stars of 2, which makes
  // 60, and the plain UpdateScore() after the last landing settles the rest. A count of 0 still
  // sends one star worth 0, so the callback runs.
  const int n = std::clamp(count, 1, 30);
  const int one = count / n;
  // Shared on the heap because the landings come after this method has returned and must all add
  // to the same count.
  auto landed = std::make_shared<int>(0);
  const Ref<ScoreStarProgress> shown(score);
  TweenMgr::BezierFlyerH(tfCellStar, p1, p2, p3, n, {0, 100}, 0.5, 0.02,
                         [shown, landed, n, one, callback] {
                           shown->UpdateScore(one, false);
                           if (++*landed < n) return;
                           shown->UpdateScore();
                           callback();
                         });
  // 30 stars return 0.6; the callback waits for the last landing, not for this time.
  return n * 0.02;
}

void JudgeControl::ModifyEliminateCount() { counters.ModifyEliminateCount(cf_const::linkNum); }

void JudgeControl::AnchorMove() {
  neighbours.countRemovedTiles(cf_const::linkNum);
  // The step is counted before any recovery, and the answer is carried through it to decide
  // whether tiles slide.
  const bool bmove =
      linkboard::CountStep(counters, pBoard->StepRules(), 0, ltFuncSlotItem, MMath::Source());
  if (!pLevel->ModifyRecover()) {
    RunFuncAnchorMove(bmove);
    return;
  }
  // The combo stands still while the kinds recover, so the player loses no combo time to the
  // animation.
  Global::pMain->pCombo->Pause();
  pBoard->RecoverKinds(Owned([this, bmove] {
    Global::pMain->pCombo->Play();
    RunFuncAnchorMove(bmove);
  }));
}

void JudgeControl::RunFuncAnchorMove(bool bmove) {
  if (!bmove) {
    SwitchStatusCheck();
    return;
  }
  // The slide starts 0.3 seconds on, as long as CheckLink shows its line, and the check follows
  // 0.26 seconds after it. Both waits are board steps, so a new deal drops them.
  BoardStep(0.3, Owned([this] {
              pBoard->AnimateMoves(
                  linkboard::Slide(pBoard->board, ltFuncSlotItem, pBoard->StepRules().sides),
                  false);
              BoardStep(0.26, Owned(&JudgeControl::SwitchStatusCheck));
            }));
}

void JudgeControl::SwitchStatusCheck() {
  // The latch is created before the event goes out, so it already exists when listeners run; the
  // Check is asked for when it finishes.
  CounterMgr::Create([] { Global::pMain->BoardStatus(GameStatus::Check); }, "Trigger_Eliminate",
                     true);
  // The doubled braces print as single ones: 6 eliminated tiles give {"num":6}.
  DispatcherMgr::Emit("Trigger_Eliminate", fmt::format("{{\"num\":{}}}", counters.nEliminate));
  CounterMgr::Finish("Trigger_Eliminate");
}

void JudgeControl::RefreshSlot() {
  GameSceneBase& scene = *Global::pMain;
  scene.BoardStatus(GameStatus::Waiting);
  scene.PauseGame(true);
  // Running tweens are stopped before the layout changes, or they would go on moving cells towards
  // their old places.
  pBoard->StopCellTweens();
  const linkboard::RefreshResult result =
      linkboard::RefreshBoard(pBoard->board, pLevel->bHaveBlock, MMath::Source());
  if (result.outcome == linkboard::RefreshOutcome::TooFew) {
    // A single tile left stays, and the level goes on until its time runs out.
    if (!pBoard->CheckWin()) FinishRefresh();
    return;
  }
  pBoard->AnimateMoves(result.moves, true);
  pBoard->CheckSlotHint();
  // A board that no arrangement could link goes on as it is rather than shuffling for ever.
  BoardStep(1, Owned(&JudgeControl::FinishRefresh));
}

void JudgeControl::FinishRefresh() {
  GameSceneBase& scene = *Global::pMain;
  // Going through BoardStatus keeps Playing from overwriting a Lost or Pause status that came up
  // during the shuffle.
  scene.BoardStatus(GameStatus::Playing);
  scene.ResumeGame();
  if (Global::pLevel->isCountdownLv()) scene.RestartCountdown();
}

}  // namespace GameScene

REGISTER_COMPONENT(GameScene::JudgeControl, Component, tfCellStar, tfHCellLine, tfVCellLine,
                   tfCCellLine, tfStarPos, circleParent, lineParent, starParent, bShowStar);
