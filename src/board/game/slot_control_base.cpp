/*
 * Runs a board layer from the deal to the win: it builds the cells, turns taps into pairs, judges
 * and removes them, and hands over to the next layer. The linkboard functions decide and change
 * `board`; the code here then shows the outcome on pooled SlotItem nodes. An index names a place
 * on the grid, while an id names a tile and its node, and the two part once tiles move. A pair
 * goes from the selection through JudgetLink to _EliminateLinkSlot, where a counted latch holds
 * back the following step until the hammer strikes have landed. Taps count only while the game
 * status is Playing.
 */
#include "board/game/slot_control_base.h"

#include "board/game/board_neighbours.h"
#include "board/game/board_steps.h"
#include "board/game/game_scene_base.h"
#include "board/game/judge_control.h"
#include "board/game/link_fail_control.h"
#include "board/game/slot_item.h"
#include "board/hud/combo_crl.h"
#include "board/hud/menu_control.h"
#include "board/hud/time_progress.h"
#include "board/level_mgr/level_manager_base.h"
#include "board/levels/level_config.h"
#include "board/props/prop_control.h"
#include "board/props/prop_expend_control.h"
#include "board/rules/deal.h"
#include "board/rules/grid_geometry.h"
#include "board/rules/specials.h"
#include "board/tutorials/tutorials_control.h"
#include "data/config/const_tables.h"
#include "engine/motion/animator.h"
#include "engine/scene/register.h"
#include "engine/scene/template.h"
#include "framework/anim/animation_control.h"
#include "framework/anim/particle_system.h"
#include "framework/audio/audio_mgr.h"
#include "framework/buttons/m_button.h"
#include "framework/events/counter_mgr.h"
#include "framework/events/dispatcher_mgr.h"
#include "framework/global.h"
#include "framework/loading/load_mgr.h"
#include "framework/scenes/scene_mgr.h"
#include "framework/tweens/tween_mgr.h"
#include "framework/util/m_math.h"
#include "services/device/vibration_controller.h"

namespace GameScene {
namespace {

constexpr const char* kAnchorMove = "AnchorMove";
constexpr const char* kOpenBlindfoldId = "Tweener_DelayCall_OpenBlindfold";
// Added once to the whole width and height, so a centred backing shows 10 on each side.
constexpr int kWellMargin = 20;

platform::Random& Chance() { return MMath::Source(); }

}  // namespace

// The template serves only to make one frame per selection slot and is destroyed afterwards, so
// tfSelect must not be used after this.
void SlotControlBase::OnCreate() {
  tfSelect->SetActive(false);
  for (Ref<Node>& frame : showSelects) frame = Clone(tfSelect, *tfSelect->parent());
  tfSelect->Destroy();
}

// The cell size has to be set before _Init, which sizes the frames, the backing and the cells by
// it. Play starts in the callback, once the deal's animation time has passed.
void SlotControlBase::Init() {
  pLevel = Global::pLevel->pCurLv;
  SetShapeWithHeight(cf_const::sizeSlotMax);
  _Init(Owned([this] {
    _SetSlotLoc();
    Global::pMain->SetGameStatus(GameStatus::Playing);
    if (Global::pMain->pTutorialsCtrl) Global::pMain->pTutorialsCtrl->Play();
  }));
}

// Rebuilds everything for the current layer. Waiting board steps are dropped first, so that a
// delayed step of the previous layer cannot act on the new board.
void SlotControlBase::_Init(Action<> callback) {
  DropBoardSteps();
  tfAniLayer->DestroyChildren();
  pJudgeCtrl->HideLinkLine();
  pJudgeCtrl->ClearStar();
  ClearSlotSelect();
  // Old cells go back to the pool rather than being destroyed, and the loop further down takes
  // them out again.
  for (const Ref<SlotItem>& slot : ltSlots) PushSlotItem(*slot);
  ltSlots.clear();
  ltSlotHint.reset();
  const ShapeData& shape = *pLevel->shape;
  board = linkboard::Board(shape.row, shape.col, shape.datas);
  board.SetCoverLimit(pLevel->blindfold);
  pJudgeCtrl->Init(*this, *pLevel);
  for (const Ref<Node>& frame : showSelects) {
    frame->SetLocalPosition({0, 0});
    frame->SetSize(Vec2(nCell, nCell));
  }
  // The backing behind the cells grows with the grid, a little beyond its edge.
  if (tfWell) {
    tfWell->SetSize(
        Vec2(board.Columns() * nCell + kWellMargin, board.Rows() * nCell + kWellMargin));
  }
  // Cell() looks nodes up in this list by tile id, so its order has to match the ids of a fresh
  // board and must not change while the layer lasts.
  for (const linkboard::Cell& cell : board.Cells()) ltSlots.emplace_back(PopSlotItem(cell.kType));
  // The deal returns how long its animation takes, and the callback waits that long.
  const float delay = AbsInitSlot();
  AutoLinkHintOpen();
  BoardStep(delay, std::move(callback));
}

// Cells are square: one size is worked out from the room, the grid and the given maximum, then
// kept both here and in the shape.
void SlotControlBase::SetShapeWithHeight(int n_height_max) {
  ShapeData& shape = *pLevel->shape;
  const Vec2 room = node().size();
  nCell = linkboard::CellSize(room.x, room.y, shape.row, shape.col, n_height_max);
  shape.width = shape.height = nCell;
}

// Takes a cell from the pool or clones a new one. The click handler is added only to a clone: a
// pooled cell still has its own, and a second one would handle each tap twice.
SlotItem& SlotControlBase::PopSlotItem(SlotType type) {
  SlotItem* slot = nullptr;
  if (!skPoolSlots.empty()) {
    slot = &*skPoolSlots.back();
    skPoolSlots.pop_back();
  } else {
    slot = &CloneOf(pSlotItem, tfCentent);
    if (MButton* button = slot->node().Get<MButton>()) {
      button->onClick.Add(Owned([this, cell = Ref(*slot)](MButton&) { ClickBtnSlot(*cell); }));
    }
  }
  // A pooled cell may still carry the place, scale, grey state and size of its last use, so all of
  // them are set again.
  slot->node().SetLocalPosition({0, 0});
  slot->node().scale = {1, 1};
  slot->SetGray(false);
  slot->SetType(type);
  slot->SetKind(0);
  slot->SetSize(nCell, nCell);
  return *slot;
}

void SlotControlBase::PushSlotItem(SlotItem& slot) {
  slot.node().SetActive(false);
  slot.RestartData();
  skPoolSlots.emplace_back(slot);
}

Vec2 SlotControlBase::CellPos(int index) const {
  return pJudgeCtrl->GetSlotPos(board.LocOf(index));
}

// Goes from place to node by way of the tile id: if the tile with id 5 has moved to index 12,
// Cell(12) returns ltSlots[5]. An index kept across a move may therefore name another tile.
SlotItem& SlotControlBase::Cell(int index) const { return *ltSlots[board[index].nId]; }

void SlotControlBase::_SetSlotLoc() {
  for (int i = 0; i < board.Size(); ++i) {
    SlotItem& slot = Cell(i);
    slot.loc = board.LocOf(i);
    slot.node().SetLocalPosition(CellPos(i));
    slot.node().scale = {1, 1};
    slot.UpdateSiblingIndex(board.Columns());
  }
}

// Each visible cell flies from the origin of the cells' space to where it now stands, so
// _SetSlotLoc must have placed the cells before. The result is the length of the flight.
float SlotControlBase::_SetSlotLocAni() {
  for (int i = 0; i < board.Size(); ++i) {
    Node& cell = Cell(i).node();
    if (cell.active()) Tween::LocalMove(cell, {0, 0}, 0.45).From();
  }
  return 0.45f;
}

float SlotControlBase::SetSlot() {
  _SetSlotLoc();
  const int link = cf_const::linkNum;
  // The usable cells are divided into groups of one link: 96 cells with a link of 2 make 48
  // groups. The lower bound of 1 keeps a zero link from dividing by zero.
  const std::vector<int> kinds =
      linkboard::DealKinds(pLevel->atlas->GetIndexs(Chance(), cf_const::kindNum), pLevel->repeat,
                           pLevel->nUsableSlotCount / std::max(link, 1), link, Chance());
  linkboard::DealRandom(board, kinds, Chance());
  for (int i = 0; i < board.Size(); ++i) Cell(i).Show(board[i]);
  return _SetSlotLocAni();
}

float SlotControlBase::SetSlotCustomized(int atlasid, const std::vector<int>& kinds,
                                         const std::vector<int>& bottoms,
                                         const std::vector<int>& blindfolds) {
  _SetSlotLoc();
  linkboard::DealFixed(board, atlasid, kinds, bottoms, blindfolds);
  for (int i = 0; i < board.Size(); ++i) Cell(i).Show(board[i]);
  return _SetSlotLocAni();
}

// Runs after the kinds are dealt. The cells are shown a second time because covers and hammers
// change them after their first showing.
void SlotControlBase::DealSpecials() {
  SetBoomCount(pLevel->boom);
  NextBoom();
  linkboard::CoverAtDeal(board, pLevel->blindfold, Chance());
  linkboard::HammersAtDeal(board, pLevel->props, Chance());
  for (int i = 0; i < board.Size(); ++i) Cell(i).Show(board[i]);
}

// The old pair loses its highlight before the search overwrites it, as its cells would not be
// known afterwards. False means that no pair can be linked.
bool SlotControlBase::CheckSlotHint() {
  if (ltSlotHint) {
    Cell(ltSlotHint->a).ShowHint(false);
    Cell(ltSlotHint->b).ShowHint(false);
  }
  ltSlotHint = linkboard::FindHintPair(board);
  return ltSlotHint.has_value();
}

void SlotControlBase::ClickBtnSlot(SlotItem& slot) {
  // The handler belongs to the node, whose tile may have moved since the deal, so its place is
  // looked up at each tap.
  const int index = board.IndexOfId(slot.nId);
  if (Global::pMain->kGameStatus != GameStatus::Playing || !board[index].HasTile()) return;
  AudioMgr::I().PlaySound("block");
  AutoLinkHintOpen();
  if (pLinkFailCtrl) pLinkFailCtrl->HideLinkLine();
  Global::pMain->PlayTimer();
  if (!ltSlotSelect.empty() &&
      board[board.IndexOfId(ltSlotSelect[0])].nKind == board[index].nKind) {
    // A second tap on a selected tile changes nothing; without this test the tile would be paired
    // with itself.
    if (std::find(ltSlotSelect.begin(), ltSlotSelect.end(), slot.nId) != ltSlotSelect.end()) return;
    AddSlotSelect(index);
    if (static_cast<int>(ltSlotSelect.size()) < cf_const::linkNum) return;
    DispatcherMgr::Emit("TutorialsTouchSlot");
    // The places are read before the selection is cleared, since clearing empties the list of ids.
    const int a = board.IndexOfId(ltSlotSelect[0]);
    const int b = board.IndexOfId(ltSlotSelect[1]);
    ClearSlotSelect();
    JudgetLink(a, b);
    return;
  }
  if (!ltSlotSelect.empty() && pLinkFailCtrl) {
    pLinkFailCtrl->DrawKindDifferent(board.IndexOfId(ltSlotSelect[0]), index);
  }
  // A tile of another kind does not fail as a link; it replaces the selection and becomes its
  // first tile.
  ClearSlotSelect();
  AddSlotSelect(index);
}

void SlotControlBase::AddSlotSelect(int index) {
  SlotItem& slot = Cell(index);
  const size_t n = ltSlotSelect.size();
  slot.CloseBlindfold();
  ltSlotSelect.push_back(slot.nId);
  // n is the count before this tile, so the first tile takes frame 0. A selection longer than the
  // frames is still recorded, only without a marker.
  if (n >= showSelects.size()) return;
  Node& frame = *showSelects[n];
  // As a child of the cell the frame follows it wherever it moves.
  frame.SetParent(slot.node(), false);
  frame.SetLocalPosition({0, 0});
  frame.SetActive(true);
}

// Reads ltSlots by id, so it has to run before that list is emptied.
void SlotControlBase::ClearSlotSelect() {
  for (const Ref<Node>& frame : showSelects) frame->SetActive(false);
  for (int id : ltSlotSelect) ltSlots[id]->OpenBlindfold();
  ltSlotSelect.clear();
}

// Decides a chosen pair. The status is Waiting meanwhile, which blocks taps; a failed pair sets it
// back to Playing here, while a linked one leaves it Waiting for the steps that follow.
void SlotControlBase::JudgetLink(int a, int b) {
  // The delayed reopening from the last failed pair is ended first; left running, it could put the
  // blindfold back on a tile that is being judged again.
  Tween::KillId(kOpenBlindfoldId, true);
  GameSceneBase& scene = *Global::pMain;
  scene.SetGameStatus(GameStatus::Waiting);
  Cell(a).CloseBlindfold();
  Cell(b).CloseBlindfold();
  if (pJudgeCtrl->CheckLink(a, b)) {
    // The combo is counted before the removal, because the removal reads comboNum to choose the
    // sound.
    scene.pCombo->Combo();
    _EliminateLinkSlot(a, b);
    return;
  }
  // When an explanation is drawn, the hint's highlights and line give way, so that two routes do
  // not show at once.
  if (pLinkFailCtrl && pLinkFailCtrl->DrawLinkFail(a, b)) {
    if (ltSlotHint) {
      Cell(ltSlotHint->a).ShowHint(false);
      Cell(ltSlotHint->b).ShowHint(false);
    }
    pJudgeCtrl->HideLinkLine();
  }
  scene.pCombo->Init();
  if (animatorShake) animatorShake->Play("wrong");
  AudioMgr::I().PlaySound("failConnection");
  scene.SetGameStatus(GameStatus::Playing);
  // The nodes are captured instead of the indices, so the same two tiles get their blindfolds back
  // even if their places have changed.
  TweenMgr::DelayCall(0.3, [first = Ref(Cell(a)), second = Ref(Cell(b))] {
    first->OpenBlindfold();
    second->OpenBlindfold();
  }).SetId(kOpenBlindfoldId);
}

// Removes a pair and everything the rules attach to it. The latch goes up once for each strike
// before any strike starts, and down once for each that lands: with two strikes the next step
// waits for both.
void SlotControlBase::_EliminateLinkSlot(int a, int b) {
  CounterMgr::Init(kAnchorMove);
  // The removal can take the burning bomb and light another, so the old place is kept for
  // comparison.
  const int boom = board.BoomIndex();
  const linkboard::Removal removal = linkboard::RemovePair(board, a, b, Chance());
  const bool sound = Global::pMain->pCombo->comboNum <= 0;
  Cell(a).Eliminate(sound);
  Cell(b).Eliminate(sound);
  // A removed bomb stops at once, even on a tile whose hammer has not struck yet, and the next
  // one burns.
  if (board.BoomIndex() != boom) {
    if (boom >= 0) Cell(boom).EliminateBoom();
    if (board.BoomIndex() >= 0) {
      SetBoomOne(board.BoomIndex(), -1);
    } else {
      Global::pMain->pPropCtrl->pPropMagicStick->SetLock(true);
    }
  }
  // The whole count is added before the first strike, because without a hammer clip strikes land
  // at once inside StrikeInTurn and could otherwise use up the count too early.
  for (size_t i = 0; i < removal.strikes.size(); ++i) CounterMgr::Add(kAnchorMove);
  StrikeInTurn(removal.strikes, 0);
  CounterMgr::Finish(kAnchorMove);
  PlaySlotAnimation(b);
  DispatcherMgr::Emit("AnimationHint_Reset");
  DispatcherMgr::Emit("PVPEliminateLink");
}

// One strike at a time, so that the eye can follow each hammer tile to the pair it takes: the
// next one sets off when the blow before it has landed.
void SlotControlBase::StrikeInTurn(std::vector<linkboard::Strike> strikes, size_t next) {
  if (next >= strikes.size()) return;
  // This is a copy because the vector is moved into the callback before Strike runs.
  const linkboard::Strike strike = strikes[next];
  Strike(strike, Owned([this, strikes = std::move(strikes), next] {
           // Gives back the one count added for this strike; the counts of later strikes still
           // hold the latch.
           CounterMgr::Del(kAnchorMove);
           StrikeInTurn(strikes, next + 1);
         }));
}

// Two hammers fly from the hammer tile to the pair it strikes; the pair goes when the second
// lands, and counts as one more link.
void SlotControlBase::Strike(const linkboard::Strike& strike, const Action<>& landed) {
  const Vec2 from = Cell(strike.hammer).node().localPosition();
  // Runs once for each tile, but bDel is true only for the second. So the first blow just removes
  // its tile, and the combo, the eliminate count and `landed` happen once per pair.
  const Action<int, bool> hit = Owned([this, landed](int target, bool bDel) {
    ComboCrl& combo = *Global::pMain->pCombo;
    if (bDel) combo.Combo();
    Cell(target).Eliminate(combo.comboNum <= 0);
    if (!bDel) return;
    pJudgeCtrl->ModifyEliminateCount();
    landed();
    PlaySlotAnimation(target);
  });
  for (const auto& struck : {std::pair(strike.a, false), std::pair(strike.b, true)}) {
    // Named copies: a lambda cannot capture the names of a structured binding.
    const auto target = struck.first;
    const bool bDel = struck.second;
    // Without a hammer clip the blows fall at once, so the latch still gets its count back.
    if (!pAniCtrlHammer) {
      hit(target, bDel);
      continue;
    }
    Node& hammer = Clone(pAniCtrlHammer->node(), tfAniLayer);
    hammer.SetActive(true);
    const Vec2 place = Cell(target).node().localPosition() + Vec2(50, 0);
    hammer.SetLocalPosition(place);
    hammer.SetSize(Vec2(nCell * 0.8f, nCell * 0.8f));
    Ref<AnimationControl> clip = hammer.Get<AnimationControl>();
    // The hammer already stands 50 to the right of its target, and From() makes the tween start at
    // the hammer tile and end there.
    Tween::LocalMove(hammer, from, 0.5)
        .From()
        .SetEase(Ease::InQuad)
        .OnComplete([clip, hit, target, bDel] {
          VibrationController::Impact();
          // The blow falls at the event frame of the clip, not when the flight ends, so the
          // handler is set before the clip plays.
          clip->SetEventFrameOnce([hit, target, bDel](const std::string&) { hit(target, bDel); });
          clip->Play("hammer");
        });
  }
}

// Plays the effect of the tile's picture. Nothing happens when the pack has no entry, is not
// marked for animation or its prefab does not load.
void SlotControlBase::PlaySlotAnimation(int index) {
  const linkboard::Cell& cell = board[index];
  const auto found = LevelConfig::dicImgPack.find(std::to_string(cell.packid()));
  if (found == LevelConfig::dicImgPack.end() || !found->second.bani) return;
  Node* effect =
      LoadMgr::LoadRes(fmt::format("ImgPack/Animation/Ani{}", cell.packid()), tfAniLayer);
  if (!effect) return;
  effect->SetLocalPosition(CellPos(index));
  if (found->second.bdir) effect->rotation = static_cast<float>(MMath::Random(0, 360));
  // The effect is at full size on a cell of 100, so a cell of 80 shows it at 0.8. In the clip
  // name, kind 7 becomes A07.
  effect->scale = Vec2(nCell / 100.f, nCell / 100.f);
  if (auto* clip = effect->Get<AnimatorDestroy>()) clip->Play(fmt::format("A{:02}", cell.kindid()));
}

// True means the board is empty, also when the win is already under way; only the first such call
// schedules the next layer.
bool SlotControlBase::CheckWin() {
  if (IsNotEmtyKinds()) return false;
  GameSceneBase& scene = *Global::pMain;
  // A shuffle or a prop that finds the board already empty must not win the level again.
  if (scene.kGameStatus == GameStatus::Win) return true;
  // The waiting state opened here is closed by _NextLayer one second later.
  SceneMgr::OpenWaiting(-1, -1);
  scene.PauseGame(true);
  scene.SetGameStatus(GameStatus::Win);
  scene.pCombo->HideLine();
  TweenMgr::DelayCall(1, Owned(&SlotControlBase::_NextLayer));
  return true;
}

void SlotControlBase::_NextLayer() {
  SceneMgr::CloseWaiting();
  LevelManagerBase& level = *Global::pLevel;
  GameSceneBase& scene = *Global::pMain;
  // The layer counts from zero and goes up before the test: with three layers, 0 and 1 lead to
  // another one, and after 2 the level ends.
  if (++level.nCurLayer < level.nMaxLayer) {
    scene.NextLayer(true);
    return;
  }
  scene.pCombo->Init();
  TimeProgress& timer = *scene.pTimer;
  timer.Pause();
  const int t = timer.Time();
  // Stays 0 when no time is left: no stars fly and the success call gets the minimum of 1.5.
  double d = 0;
  if (t != 0) {
    d = pJudgeCtrl->TimeFlyStar(timer.node().worldPosition(), t);
    // The clock runs down to zero over the same time that the stars take to set off.
    TweenMgr::NumberTo(d, t, 0, [shown = Ref(timer)](int seconds) {
      shown->UpdateTime(static_cast<float>(seconds));
    });
  }
  neighbours.showSuccess(static_cast<float>(std::max(1.5, d)),
                         [t] { Global::pMain->NextLevel(t); });
}

// Also puts out a burning bomb, so a new count starts with none lit until NextBoom is called.
void SlotControlBase::SetBoomCount(int count) {
  board.SetBoomCount(count);
  ClearCurBoomSlot();
}

// The old bomb goes out first, so that no more than one burns. A negative result from the rules
// lights none.
void SlotControlBase::NextBoom() {
  ClearCurBoomSlot();
  const int lit = linkboard::NextBoom(board, Chance());
  if (lit >= 0) SetBoomOne(lit, -1);
}

// A newly lit bomb passes -1 as its remaining time, a resumed one its saved time. The magic stick
// is unlocked while a bomb burns and locked again when none is left.
void SlotControlBase::SetBoomOne(int index, float n_residue_time) {
  board.SetBoom(index, true);
  Cell(index).SetBoom(cf_const::boomTime, n_residue_time);
  Global::pMain->pPropCtrl->pPropMagicStick->SetLock(false);
}

void SlotControlBase::ClearCurBoomSlot() {
  const int boom = board.BoomIndex();
  if (boom < 0) return;
  // The node is stopped while the board still knows the bomb's place; after ClearBoom the index
  // would be lost.
  Cell(boom).EliminateBoom();
  linkboard::ClearBoom(board);
  Global::pMain->pPropCtrl->pPropMagicStick->SetLock(true);
}

// Like the two methods below, does nothing when no bomb burns.
void SlotControlBase::PauseBoomTime() {
  if (const int boom = board.BoomIndex(); boom >= 0) Cell(boom).PauseBoomTime();
}

void SlotControlBase::PlayBoomTime() {
  if (const int boom = board.BoomIndex(); boom >= 0) Cell(boom).PlayBoomTime();
}

void SlotControlBase::RecoverBoomTime() {
  if (const int boom = board.BoomIndex(); boom >= 0) Cell(boom).RecoverBoomTime();
}

void SlotControlBase::SetLinkHint() {
  // A fixed layout has no hint until the first link's check: look for one now.
  if (!ltSlotHint) CheckSlotHint();
  // A line already on the board, of whatever origin, keeps the hint from being drawn over it.
  if (!ltSlotHint || pJudgeCtrl->IsHaveLineHint()) return;
  Cell(ltSlotHint->a).ShowHint(true);
  Cell(ltSlotHint->b).ShowHint(true);
  pJudgeCtrl->DrawLinkLine(
      {board.LocOf(ltSlotHint->a), board.LocOf(ltSlotHint->b), ltSlotHint->corners});
}

// The pair is chosen at once but removed half a second later, after the particles. The Waiting
// status blocks taps in between, so that a tap cannot remove these tiles first.
void SlotControlBase::UsePropMagicStick() {
  const std::optional<std::pair<int, int>> pair = linkboard::MagicStickPair(board);
  if (!pair) return;
  Global::pMain->SetGameStatus(GameStatus::Waiting);
  for (int cell : {pair->first, pair->second}) {
    // Without a particle template only the effect is left out; the pair is still removed.
    if (!pParticleMagicStick) break;
    Node& particles = Clone(pParticleMagicStick->node(), tfAniLayer);
    particles.SetLocalPosition(CellPos(cell));
    particles.SetActive(true);
    particles.Require<ParticleSystemControl>().Play();
  }
  BoardStep(0.5, Owned([this, a = pair->first, b = pair->second] {
              const Vec2 first = CellPos(a);
              const Vec2 second = CellPos(b);
              _EliminateLinkSlot(a, b);
              // This way does not go through CheckLink, which makes the stars of a tapped link, so
              // each tile gets one here.
              pJudgeCtrl->CreateStar(first);
              pJudgeCtrl->CreateStar(second);
            }));
}

void SlotControlBase::ReplaceTheme() {
  const int current =
      pLevel->atlas && !pLevel->atlas->packid.empty() ? pLevel->atlas->packid[0] : 0;
  std::vector<int> first_packs;
  first_packs.reserve(LevelConfig::ayAtlas.size());
  for (const AtlasData& row : LevelConfig::ayAtlas) {
    // A row without packs still adds a 0, because the chosen position is used as an index into
    // ayAtlas and skipping a row would shift it.
    first_packs.push_back(row.packid.empty() ? 0 : row.packid[0]);
  }
  const std::optional<int> row = linkboard::ChooseThemeRow(first_packs, current, Chance());
  if (!row) return;
  if (pLevel->atlas) pLevel->atlas->DeleteAtlas();
  pLevel->atlas = LevelConfig::ayAtlas[*row];
  // The atlas id counts from one, so row 0 is stored as 1.
  pLevel->SetAtlasId(*row + 1);
  for (int cell :
       linkboard::SwapTheme(board, pLevel->atlas->GetFixedIndexs(cf_const::kindNum), Chance())) {
    // The node holds its own copy of the kind, which has to be updated before its picture is
    // replaced.
    Cell(cell).nKind = board[cell].nKind;
    Cell(cell).ReplaceAtlas();
  }
}

void SlotControlBase::RecoverKinds(Action<> callback) {
  Global::pMain->pMenuCtrl->UpdateRecoverText();
  const linkboard::RefillOrder order{pLevel->RecoverKindMax(),
                                     pLevel->atlas->GetIndexs(Chance(), cf_const::kindNum)};
  double d = 0.5;
  for (int cell :
       linkboard::RefillStep(board, pJudgeCtrl->counters, StepRules(), order, Chance())) {
    SlotItem& slot = Cell(cell);
    slot.UpdateSiblingIndex(board.Columns());
    slot.Show(board[cell]);
    Node& node = slot.node();
    // The tile is on the board already but stays hidden until its turn comes.
    node.SetActive(false);
    // The wait ends by stopping every tween of the cell, the wait's own among them; so the
    // pop-in starts after that on its own, not as a part of the wait, or it would never run.
    Tween::Sequence(node).AppendInterval(d).AppendCallback([shown = Ref(node)] {
      Tween::KillTarget(*shown);
      shown->SetActive(true);
      TweenMgr::ScaleMinToMax(*shown, 0, 1, 0.3);
    });
    d += 0.05;
  }
  BoardStep(d + 0.3, std::move(callback));
}

// Moves nodes to the places the board has already given their tiles. The lookup goes by id, since
// the indices have changed, and loc is updated at once while the node is still on its way.
void SlotControlBase::AnimateMoves(const std::vector<linkboard::Move>& moves, bool curved) {
  for (const linkboard::Move& move : moves) {
    SlotItem& slot = *ltSlots[move.id];
    slot.loc = board.LocOf(move.to);
    Node& node = slot.node();
    const Vec2 target = CellPos(move.to);
    // A cell without a tile has nothing to show, so it jumps to its place.
    if (!move.bTile) {
      node.SetLocalPosition(target);
    } else if (!curved) {
      Tween::LocalMove(node, target, 0.25).SetEase(Ease::Linear);
    } else {
      const Vec2 from = node.localPosition();
      const Vec2 gap = target - from;
      // The path bends away across its main direction: a move from (0, 0) to (50, 200) is mostly
      // vertical, so it swings out through (-100, 0).
      const Vec2 bend =
          std::abs(gap.x) < std::abs(gap.y) ? from - Vec2(100, 0) : from - Vec2(0, 100);
      Tween::LocalPath(node, {from, bend, target}, 1, Tween::Curve::CatmullRom)
          .SetEase(Ease::InOutQuad);
    }
  }
}

void SlotControlBase::HideLinkFail() {
  if (pLinkFailCtrl) pLinkFailCtrl->HideLinkLine();
}

void SlotControlBase::StopCellTweens() {
  for (const Ref<SlotItem>& slot : ltSlots) Tween::KillTarget(slot->node());
}

linkboard::StepRules SlotControlBase::StepRules() const {
  // The values are matched by position, so up, down, left, right and the two numbers must keep the
  // order of the fields they fill.
  return {{pLevel->up, pLevel->down, pLevel->left, pLevel->right},
          cf_const::linkNum,
          cf_const::nomoveNum};
}

}  // namespace GameScene

REGISTER_COMPONENT(GameScene::SlotControlBase, Component, pJudgeCtrl, pSlotItem, tfSelect,
                   tfAniLayer, tfCentent, tfAnimation, tfWell, animatorShake, pAniCtrlHammer,
                   pParticleMagicStick, pLinkFailCtrl);
