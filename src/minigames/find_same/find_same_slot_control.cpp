/*
 * Runs the board of the find-pairs game. InitDataOne must come before RestartData, because it
 * draws the kinds that every deal uses. RestartData counts off a board, rebuilds the cells only
 * when a new layer began, and lets SetSlot spread fresh kinds over them. A completed pick goes
 * from ClickBtnSlot to JudgetLink, which holds the scene at Waiting during the removal and then
 * sets Playing, or Check once no pair is left.
 */
#include "minigames/find_same/find_same_slot_control.h"

#include "board/hud/time_progress.h"
#include "data/config/const_tables.h"
#include "engine/draw/text.h"
#include "engine/scene/register.h"
#include "framework/audio/audio_mgr.h"
#include "framework/buttons/m_button.h"
#include "framework/util/m_math.h"
#include "minigames/common/update_score_control.h"
#include "minigames/find_same/find_same_data_mgr.h"
#include "minigames/find_same/game_find_same_scene.h"

namespace GameFindSame {
namespace {

// Added once to the whole width and height: 7 cells of 80 get a backing of 580.
constexpr float kWellMargin = 20;

}  // namespace

void SlotControl::OnCreate() {
  pCell->node().SetActive(false);
  tfSelect->SetActive(false);
}

void SlotControl::InitDataOne() {
  DataMgr& data = DataMgr::I();
  ayKind = data.atlas.GetIndexs(MMath::Source(), cf_const::kindNum);
  pTimeBar->InitTime(data.pLevel.time, Owned([] {
                       // The scene is looked up when the time runs out, since Destroy may have
                       // cleared it by then.
                       if (DataMgr::pMain) DataMgr::pMain->GameFinish();
                     }));
  pTimeBar->Play();
  pScore->SetScore(0);
}

int SlotControl::Score() const { return pScore->Score(); }

void SlotControl::PauseTimer() { pTimeBar->Pause(); }

void SlotControl::RestartData() {
  ltSlotSelect.Clear();
  tfSelect->SetParent(node(), false);
  tfSelect->SetActive(false);
  DataMgr& data = DataMgr::I();
  if (data.NextLayer()) {
    for (const Ref<SlotItem>& cell : ltSlots)
      if (cell) skPoolSlots.Push(*cell);
    ltSlots.clear();
    CfgData& cfg = data.cfg;
    const Vec2 area = node().size();
    cfg.size = CellSize(cfg, area.x, area.y, cf_const::sizeSlotMax);
    const float size = static_cast<float>(cfg.size);
    tfSelect->SetSize({size, size});
    // The backing grows with the grid, a little beyond its edge, so a small grid does not sit
    // in a large empty one.
    if (tfWell) tfWell->SetSize({cfg.row * size + kWellMargin, cfg.col * size + kWellMargin});
    // row counts the cells across and col the cells down. Cells enter ltSlots in the order x + y *
    // row, which SetSlot relies on when it pairs them with the dealt kinds.
    for (int y = 0; y < cfg.col; ++y) {
      for (int x = 0; x < cfg.row; ++x) {
        SlotItem& cell = skPoolSlots.Pop(pCell, node(), size, [this](SlotItem& made) {
          made.node().Require<MButton>().onClick.Add(
              Owned([this, &made](MButton&) { ClickBtnSlot(made); }));
        });
        cell.loc = {x, y};
        cell.node().SetLocalPosition(GridPosition(cfg.row, cfg.col, size, x, y));
        ltSlots.emplace_back(cell);
      }
    }
  }
  SetSlot();
}

void SlotControl::SetSlot() {
  const CfgData& cfg = DataMgr::I().cfg;
  const int pairs = DrawPairs(cfg, MMath::Source());
  nEliminateMax = nEliminateCount = pairs;
  ShowCount();
  const std::vector<int> kinds =
      DealBoard(ayKind, static_cast<int>(ltSlots.size()), pairs, MMath::Source());
  for (size_t i = 0; i < ltSlots.size(); ++i) {
    SlotItem& cell = *ltSlots[i];
    cell.SetKind(kinds[i]);
    cell.SetImage();
    if (cell.IsEmty()) continue;
    // The place is read before the tile moves to the origin, because it is the goal of the flight
    // back.
    const Vec2 place = cell.node().localPosition();
    cell.node().SetLocalPosition({0, 0});
    cell.tween.Kill();
    cell.tween = Tween::LocalMove(cell.node(), place, 0.45);
  }
}

void SlotControl::ShowCount() {
  // Pairs left over pairs drawn: with 3 drawn and one found it reads 2/3.
  textEliminateCount->text = std::to_string(nEliminateCount) + "/" + std::to_string(nEliminateMax);
}

void SlotControl::Select(SlotItem& cell) {
  tfSelect->SetParent(cell.node(), false);
  tfSelect->SetLocalPosition({0, 0});
  tfSelect->SetActive(true);
}

void SlotControl::ClickBtnSlot(SlotItem& cell) {
  if (!DataMgr::pMain || DataMgr::pMain->kGameStatus != GameStatus::Playing || cell.IsEmty())
    return;
  if (AudioMgr::Exists()) AudioMgr::I().PlaySound("block");
  const auto result = ltSlotSelect.Tap(&cell, cf_const::linkNum, [](SlotItem* first, SlotItem* c) {
    return first->nKind == c->nKind;
  });
  // An ignored tap leaves the marker where it was.
  if (result == minigames::PickResult::Ignored) return;
  Select(cell);
  if (result != minigames::PickResult::Full) return;
  const std::vector<SlotItem*> taken = ltSlotSelect.Take(2);
  // The marker is a child of the tapped cell, so it goes back to the board before that cell is
  // eliminated.
  tfSelect->SetParent(node(), false);
  tfSelect->SetActive(false);
  JudgetLink(*taken[0], *taken[1]);
}

void SlotControl::JudgetLink(SlotItem& first, SlotItem& second) {
  // Waiting makes ClickBtnSlot turn taps away until the second tile's callback has run.
  DataMgr::pMain->SetGameStatus(GameStatus::Waiting);
  first.kStatus = second.kStatus = SlotStatus::Emty;
  // This callback does nothing, so that the game moves on once for the pair and not once for each
  // tile.
  first.Eliminate([] {});
  second.Eliminate(Owned([this] {
    ShowCount();
    if (!DataMgr::pMain) return;
    DataMgr::pMain->SetGameStatus(nEliminateCount > 0 ? GameStatus::Playing : GameStatus::Check);
  }));
  --nEliminateCount;
  pScore->ModifyScore(1, first.node());
  pScore->ModifyScore(1, second.node());
}

}  // namespace GameFindSame

REGISTER_COMPONENT(GameFindSame::SlotItem, ParkSlotItem);
REGISTER_COMPONENT(GameFindSame::SlotControl, Component, pCell, tfSelect, tfWell,
                   textEliminateCount, pTimeBar, pScore);
