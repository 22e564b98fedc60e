/*
 * Runs the number board from the deal to victory. RestartData lays out pooled tiles, gives them
 * values and opens play once they have flown to their places. A tap enters through ClickBtnSlot,
 * and a matching pair goes on to JudgetLink, which removes both tiles and then resumes play or
 * ends the game. The scene's status gates this: taps count only while it is Playing, and each
 * removal sets it to Waiting. pMain and its level must be set before RestartData runs.
 */
#include "minigames/match_tile/match_tile_slot_control.h"

#include "board/hud/time_progress.h"
#include "data/db.h"
#include "data/models/small_models.h"
#include "engine/draw/image.h"
#include "engine/draw/text.h"
#include "engine/scene/register.h"
#include "framework/audio/audio_mgr.h"
#include "framework/buttons/m_button.h"
#include "framework/tweens/tween_mgr.h"
#include "framework/util/m_math.h"
#include "minigames/common/update_score_control.h"
#include "minigames/match_tile/game_match_tile_scene.h"

namespace GameMatchTile {
namespace {

void Sound(const std::string& key) {
  if (AudioMgr::Exists()) AudioMgr::I().PlaySound(key);
}

}  // namespace

// Zero makes the tile empty and hides it. For a sum, nValue keeps the total and the addends are
// only shown: 12 may read 5 and 7, yet it still matches a plain 12. Both faces are set each time
// because Eliminate hides them and tiles are reused.
void SlotItem::SetValue(int value, SlotType type) {
  nValue = value;
  kStatus = value != 0 ? SlotStatus::Image : SlotStatus::Emty;
  kType = type;
  node().SetActive(!IsEmty());
  const bool sum = type == SlotType::Expressions;
  ttNum[0]->node().SetActive(!sum);
  sumGroup->SetActive(sum);
  if (sum) {
    const int a = FirstAddend(value, MMath::Source());
    ttNum[1]->text = std::to_string(a);
    ttNum[2]->text = std::to_string(value - a);
  } else {
    ttNum[0]->text = std::to_string(value);
  }
}

void SlotItem::SetSelect(bool on) { imageBg->color = on ? colorSelect : Color{1, 1, 1, 1}; }

void SlotItem::Eliminate(Action<> callback) {
  Sound("sucConnection");
  tween.Kill();
  tween = TweenMgr::ScaleMaxToMin(node(), 1, 0, 0.3).OnComplete(Owned([this, callback] {
    ttNum[0]->node().SetActive(false);
    sumGroup->SetActive(false);
    node().SetActive(false);
    callback();
  }));
}

void SlotControl::OnCreate() { pCell->node().SetActive(false); }

int SlotControl::Score() const { return pScore->Score(); }

void SlotControl::RestartData() {
  pScore->SetScore(0);
  // Done before the tiles go back to the pool, since the selection holds bare pointers to them.
  ClearSlotSelect();
  SetSlotItem();
  const LevelData& level = GameMatchTileScene::pMain->pLevel;
  pTimeBar->InitTime(level.time, Owned([] {
                       if (GameMatchTileScene::pMain) GameMatchTileScene::pMain->GameFail();
                     }));
  SetSlotValue();
  // Equal to the flight time in SetSlotValue, so neither taps nor the clock start while tiles are
  // moving.
  TweenMgr::DelayCall(0.45, Owned([this] {
                        GameMatchTileScene::pMain->SetGameStatus(GameStatus::Playing);
                        pTimeBar->Play();
                      }));
}

void SlotControl::SetSlotItem() {
  for (const Ref<SlotItem>& slot : ltSlots)
    if (slot) skPoolSlots.Push(*slot);
  ltSlots.clear();
  const LevelData& level = GameMatchTileScene::pMain->pLevel;
  const float size = static_cast<float>(level.size);
  for (int y = 0; y < level.col; ++y) {
    for (int x = 0; x < level.row; ++x) {
      SlotItem& slot = skPoolSlots.Pop(pCell, node(), size, [this](SlotItem& made) {
        made.node().Require<MButton>().onClick.Add(
            Owned([this, &made](MButton&) { ClickBtnSlot(made); }));
      });
      // Scale 1 stands for a cell of 100 units, so a size of 80 gives 0.8.
      slot.ojbNumber->scale = {size / 100, size / 100};
      slot.kStatus = SlotStatus::Emty;
      slot.loc = {x, y};
      slot.node().SetLocalPosition(GridPosition(level.row, level.col, size, x, y));
      ltSlots.emplace_back(slot);
    }
  }
}

double SlotControl::SetSlotValue() {
  nEliminateCount = static_cast<int>(ltSlots.size()) / 2;
  const std::vector<int> values =
      DealValues(nEliminateCount, DB::AmuPark->FindSumDifficulty(), MMath::Source());
  for (size_t i = 0; i < ltSlots.size(); ++i) {
    SlotItem& slot = *ltSlots[i];
    // The sign carries the form: -12 becomes a sum worth 12, and 12 a plain number.
    const int entry = i < values.size() ? values[i] : 0;
    slot.SetValue(std::abs(entry), entry < 0 ? SlotType::Expressions : SlotType::Value);
    slot.SetSelect(false);
    if (slot.IsEmty()) continue;
    // The grid place has to be saved before the tile is put at the origin, where its flight
    // starts.
    const Vec2 place = slot.node().localPosition();
    slot.node().SetLocalPosition({0, 0});
    Tween::LocalMove(slot.node(), place, 0.45);
  }
  return 0.45;
}

void SlotControl::ClearSlotSelect() {
  for (SlotItem* slot : ltSelects.Items()) slot->SetSelect(false);
  ltSelects.Clear();
}

void SlotControl::ClickBtnSlot(SlotItem& slot) {
  GameMatchTileScene* main = GameMatchTileScene::pMain ? &*GameMatchTileScene::pMain : nullptr;
  if (!main || main->kGameStatus != GameStatus::Playing || slot.IsEmty()) return;
  Sound("block");
  // The old selection is unlit before Tap changes it and whatever remains is lit afterwards, so a
  // tile that drops out does not keep its highlight.
  for (SlotItem* selected : ltSelects.Items()) selected->SetSelect(false);
  const auto result = ltSelects.Tap(&slot, 2, [](SlotItem* first, SlotItem* tapped) {
    return Matches(first->nValue, first->kType, tapped->nValue, tapped->kType);
  });
  for (SlotItem* selected : ltSelects.Items()) selected->SetSelect(true);
  if (result != minigames::PickResult::Full) return;
  const std::vector<SlotItem*> taken = ltSelects.Take(2);
  for (SlotItem* t : taken) t->SetSelect(false);
  JudgetLink(*taken[0], *taken[1]);
}

void SlotControl::JudgetLink(SlotItem& t1, SlotItem& t2) {
  GameMatchTileScene& main = *GameMatchTileScene::pMain;
  main.SetGameStatus(GameStatus::Waiting);
  const bool last = --nEliminateCount <= 0;
  // The clock stops at once on the last pair, so time cannot run out during the 0.3 second
  // animation.
  if (last) pTimeBar->Kill();
  t1.kStatus = t2.kStatus = SlotStatus::Emty;
  // Only the second tile's callback acts, so the status changes once per pair.
  t1.Eliminate([] {});
  t2.Eliminate(Owned([last] {
    GameMatchTileScene* scene = GameMatchTileScene::pMain ? &*GameMatchTileScene::pMain : nullptr;
    if (!scene) return;
    if (!last) return scene->SetGameStatus(GameStatus::Playing);
    // A game that has already ended does not raise the ceiling. Otherwise victories take it from
    // 20 to 40, 60, 80 and then 99, where it stays.
    if (!scene->Ended())
      DB::AmuPark->SetFindSumDifficulty(RaisedDifficulty(DB::AmuPark->FindSumDifficulty()));
    scene->GameVictory();
  }));
  pScore->ModifyScore(1, t1.node());
  pScore->ModifyScore(1, t2.node());
}

}  // namespace GameMatchTile

REGISTER_COMPONENT(GameMatchTile::SlotItem, Component, imageBg, ojbNumber, ttNum, sumGroup);
REGISTER_COMPONENT(GameMatchTile::SlotControl, Component, pCell, pScore, pTimeBar);
