/*
 * Runs the chain game: it feeds tiles into the `Chain`, copies their positions to the views and
 * turns clicks into removals. Tile ids link the two sides through `tiles`. A chosen pair shrinks
 * away, then the status goes to Anchor while the gap closes and to Check while the touching tiles
 * are tested; each matching wave repeats this, and otherwise play resumes. `nPending` counts the
 * tiles still shrinking, and `onRemovalsDone` holds the one action that runs when it reaches 0.
 */
#include "minigames/vesk/vesk_slot_control.h"

#include "data/config/const_tables.h"
#include "engine/draw/text.h"
#include "engine/scene/register.h"
#include "framework/audio/audio_mgr.h"
#include "framework/buttons/m_button.h"
#include "framework/events/dispatcher_mgr.h"
#include "framework/graphics/ui_line_renderer.h"
#include "framework/loading/load_mgr.h"
#include "framework/tweens/tween_mgr.h"
#include "framework/util/list_extend.h"
#include "framework/util/m_math.h"
#include "minigames/common/park_game_scene.h"
#include "minigames/common/rules/packs.h"
#include "minigames/common/update_score_control.h"

namespace GameVesk {
namespace {

constexpr int kPathFiles = 4;
// A retreat closes a gap in this long.
constexpr float kRetreatSeconds = 0.1f;

Vec2 ToVec(Point p) { return {p.x, p.y}; }

void Sound(const std::string& key) {
  if (AudioMgr::Exists()) AudioMgr::I().PlaySound(key);
}

}  // namespace

void SlotControl::OnCreate() {
  // The cell serves as the pattern for pooled tiles and is not shown itself.
  pCell->node().SetActive(false);
  tfSelect->SetActive(false);
  tfCombo->SetActive(false);
}

GameStatus SlotControl::Status() const {
  const auto* scene = node().GetInParents<ParkGameScene>();
  // Outside a park game scene the status is None, in which OnUpdate moves nothing and clicks are
  // refused.
  return scene ? scene->kGameStatus : GameStatus::None;
}

void SlotControl::SetStatus(GameStatus status) {
  if (auto* scene = node().GetInParents<ParkGameScene>()) scene->SetGameStatus(status);
}

int SlotControl::Score() const { return pScore->Score(); }

void SlotControl::InitData() {
  atlas = minigames::DrawAtlas(2, cf_const::kindNum, MMath::Source());
  const int n = MMath::Random(1, kPathFiles + 1);
  // If the file can't be loaded, the defaults apply, with an empty path: no line is drawn and the
  // end marks stay where they are.
  cfg =
      LoadMgr::LoadPackagedJson<CfgData>("Json/Path/Path" + std::to_string(n)).value_or(CfgData{});
  chain = std::make_unique<Chain>(cfg.poss);
  fSpeed = static_cast<float>(cfg.nSpeedOrigin);
  nKindAddCount = cfg.nKindOrigin;
  // Both clocks run on tween time, so that they stand still while the game is paused.
  if (cfg.nSpeedTime > 0)
    Tween::Value(0, 1, cfg.nSpeedTime, {})
        .SetLoops(Tween::kForever)
        .SetId("Vesk_Speed_Add")
        .SetOwner(*this)
        .OnLap(Owned([this] { fSpeed += static_cast<float>(cfg.nSpeedAdd); }));
  if (cfg.nKindTime > 0)
    Tween::Value(0, 1, cfg.nKindTime, {})
        .SetLoops(Tween::kForever)
        .SetId("Vesk_Kind_Add")
        .SetOwner(*this)
        .OnLap(Owned([this] { ModifyKindCount(cfg.nKindAdd); }));
  ClearSlotSelect();
  std::vector<UILineRenderer*> lines{pLine.get()};
  // The kerbs follow the same points as the path line.
  for (const Ref<UILineRenderer>& kerb : ayKerbs) lines.push_back(kerb.get());
  for (UILineRenderer* line : lines) {
    line->ClearPoints();
    for (const Point& p : cfg.poss) line->AddVector2Point(ToVec(p));
  }
  if (!cfg.poss.empty()) {
    tfEndPos->SetLocalPosition(ToVec(cfg.poss.back()));
    if (tfStartPos) tfStartPos->SetLocalPosition(ToVec(cfg.poss.front()));
  }
  ayKind = atlas.GetIndexs(MMath::Source(), cf_const::kindNum);
  ListExtend::SortR(ayKind, MMath::Source());
  pScore->SetScore(0);
}

void SlotControl::ModifyKindCount(int value) {
  // Timed steps and removals both come through here, so the cap holds for either.
  nKindAddCount = std::min(nKindAddCount + value, cf_const::kindNum);
}

// Called once for each pair the player picks, not for pairs that the reaction removes. With
// `nKindEliminate` 3, the third pair adds kinds and the count starts again at 0; speed has its own
// count.
void SlotControl::AddEliminateCount() {
  if (++nEliminateCountForKind >= cfg.nKindEliminate) {
    nEliminateCountForKind = 0;
    ModifyKindCount(cfg.nKindAdd);
  }
  if (++nEliminateCountForSpeed >= cfg.nSpeedEliminate) {
    nEliminateCountForSpeed = 0;
    fSpeed += static_cast<float>(cfg.nSpeedAdd);
  }
}

void SlotControl::OnUpdate(float deltaTime) {
  if (!chain) return;
  const GameStatus status = Status();
  // During Anchor the tiles walk back only and no new one joins; forward movement waits until the
  // status is Playing or Check.
  if (status == GameStatus::Anchor && chain->AdvanceRetreat(deltaTime, kRetreatSeconds)) {
    SetStatus(GameStatus::Check);
  } else if (status == GameStatus::Playing || status == GameStatus::Check) {
    CheckGenerate();
    if (chain->Move(fSpeed, deltaTime)) DispatcherMgr::Emit("SetGameStatus", GameStatus::Lost);
  }
  // Runs after either kind of movement, so that the views show this frame's positions.
  for (const Tile& tile : chain->Tiles())
    if (const auto found = tiles.find(tile.id); found != tiles.end() && found->second)
      found->second->node().SetLocalPosition(ToVec(tile.pos));
}

void SlotControl::CheckGenerate() {
  const Vec2 size = pCell->node().size();
  if (ayKind.empty() || !chain->WantsTile({size.x, size.y})) return;
  SlotItem& slot = skPoolSlots.Pop(pCell, node(), size.x, [this](SlotItem& made) {
    // The handler keeps the item and reads its id at the click, because a pooled copy gets a new
    // id each time it is used.
    made.node().Require<MButton>().onClick.Add(
        Owned([this, &made](MButton&) { ClickBtnSlot(made); }));
  });
  slot.id = ++nextId;
  // At least 1 and at most the length of the list: a count of 3 draws from the first three entries
  // of `ayKind`.
  const int count = std::min<int>(std::max(nKindAddCount, 1), static_cast<int>(ayKind.size()));
  slot.SetKind(ayKind[MMath::Random(count)]);
  slot.SetImage();
  chain->Add(slot.id, slot.nKind);
  tiles[slot.id] = slot;
  slot.node().SetLocalPosition(ToVec(chain->Tiles().back().pos));
}

void SlotControl::ClearSlotSelect() {
  ltSlotSelect.Clear();
  tfSelect->SetParent(node(), false);
  tfSelect->SetActive(false);
}

void SlotControl::ClickBtnSlot(SlotItem& slot) {
  const Tile* tile = chain ? chain->Find(slot.id) : nullptr;
  // A tile on its way out can no longer be chosen.
  if (Status() != GameStatus::Playing || !tile || tile->kStatus == SlotStatus::Eliminate) return;
  Sound("block");
  const auto result = ltSlotSelect.Tap(slot.id, cf_const::linkNum, [this](int first, int id) {
    return chain->Find(first) && chain->Find(first)->kind == chain->Find(id)->kind;
  });
  if (result == minigames::PickResult::Ignored) return;
  tfSelect->SetParent(slot.node(), false);
  tfSelect->SetLocalPosition({0, 0});
  tfSelect->SetActive(true);
  if (result != minigames::PickResult::Full) return;
  const std::vector<int> taken = ltSlotSelect.Take(2);
  // Each pair the player picks starts the combo count anew.
  nCombo = 0;
  // A second pair while the first is still going joins its wait, and its candidates.
  if (nPending == 0) ltSlotEliminate.clear();
  // Asked while the pair is still in the chain, because the candidates are found from its
  // positions.
  for (const int id : chain->RemovalCandidates(taken[0], taken[1]))
    if (std::find(taken.begin(), taken.end(), id) == taken.end()) ltSlotEliminate.push_back(id);
  JudgetLink(taken[0], taken[1]);
  // One action is kept, not a list: a second pair replaces the first one's, and it runs once after
  // the last tile has gone.
  AfterRemovals(Owned([this] { SetStatus(GameStatus::Anchor); }));
  ClearSlotSelect();
  AddEliminateCount();
}

void SlotControl::JudgetLink(int first, int second) {
  for (const int id : {first, second}) {
    _Eliminate(id);
    // The view is still in the map here, as it is taken out when the shrinking ends. A pair scores
    // 2, one for each tile.
    if (const auto found = tiles.find(id); found != tiles.end() && found->second)
      pScore->ModifyScore(1, found->second->node());
  }
}

void SlotControl::AfterRemovals(Action<> then) { onRemovalsDone = std::move(then); }

void SlotControl::_Eliminate(int id) {
  const auto found = tiles.find(id);
  if (found == tiles.end() || !found->second) return;
  Sound("sucConnection");
  // Marked at once, though the tile stays in the chain until the shrinking ends: it keeps its
  // place and moves on, but can't be chosen or matched again.
  chain->StartRemoval(id);
  ltSlotSelect.Remove(id);
  // The marker goes with the selection: left on a tile that goes, it would show again on whatever
  // tile the copy becomes next.
  if (ltSlotSelect.Empty()) ClearSlotSelect();
  ++nPending;
  SlotItem& slot = *found->second;
  slot.tween.Kill();
  slot.tween = TweenMgr::ScaleMaxToMin(slot.node(), 1, 0, 0.2).OnComplete(Owned([this, id] {
    const auto* scene = node().GetInParents<ParkGameScene>();
    // After the game has ended the tile stays in the chain, and the waiting action does not run.
    if (!scene || scene->Ended()) return;
    chain->Leave(id);
    if (const auto gone = tiles.find(id); gone != tiles.end()) {
      if (gone->second) skPoolSlots.Push(*gone->second);
      tiles.erase(gone);
    }
    // For one pair the first tile to finish brings the count from 2 to 1 and waits; the second
    // brings it to 0 and goes on.
    if (--nPending > 0) return;
    // The slot is emptied before the call, so that an action set during it is not wiped.
    if (Action<> then = std::exchange(onRemovalsDone, {})) then();
  }));
}

void SlotControl::StartRetreat() {
  // A pair removed at the head has no tiles ahead to pull back, so the check follows directly.
  if (!chain->BeginRetreat()) SetStatus(GameStatus::Check);
}

void SlotControl::CheckRetreatCombo() {
  if (ltSlotEliminate.empty()) return SetStatus(GameStatus::Playing);
  _bComboShow = false;
  // Kinds A B B A: once the two Bs have left and the gap is closed, the front A is the candidate,
  // matches the A behind it, and the two go as the first wave. The list is emptied here and
  // refilled with the tiles ahead of the pairs just removed.
  const Wave wave = chain->TestWave(std::exchange(ltSlotEliminate, {}));
  ltSlotEliminate = wave.candidates;
  if (wave.removals.empty()) return WaveEnd();
  _bComboShow = true;
  ++nCombo;
  for (const auto& [a, b] : wave.removals) JudgetLink(a, b);
  AfterRemovals(Owned([this] { WaveEnd(); }));
}

void SlotControl::WaveEnd() {
  if (_bComboShow && nCombo > 0) {
    textCombo->text = " x " + std::to_string(nCombo);
    // Ends an earlier combo animation, whose completion would otherwise hide the new text too
    // soon.
    Tween::KillId("ShowCombo");
    tfCombo->SetActive(true);
    TweenMgr::ScaleMaxToMin(tfCombo, 1.2f, 1, 0.3).SetId("ShowCombo").OnComplete(Owned([this] {
      tfCombo->SetActive(false);
    }));
  }
  // A wave that removed nothing leaves no candidates, so the reaction ends here; otherwise the new
  // gaps are closed next.
  SetStatus(ltSlotEliminate.empty() ? GameStatus::Playing : GameStatus::Anchor);
}

}  // namespace GameVesk

REGISTER_COMPONENT(GameVesk::SlotItem, ParkSlotItem);
REGISTER_COMPONENT(GameVesk::SlotControl, Component, pCell, tfSelect, tfCombo, textCombo, tfEndPos,
                   tfStartPos, pLine, ayKerbs, pScore);
