/*
 * Lays out the board from the loaded layout and sorts taps by cell type. Tiles go to the base
 * class for pairing, while event cells are only announced on the bus, together with the number of
 * selected cells, so that the script can decide. pData must be loaded before AbsInitSlot runs, as
 * it is read without a check.
 */
#include "flow/adventure/adventure_slot_control.h"

#include "board/game/game_scene_base.h"
#include "board/game/slot_item.h"
#include "board/level_mgr/level_manager_base.h"
#include "engine/scene/register.h"
#include "flow/adventure/adventure_level_mgr.h"
#include "flow/adventure/adventure_script.h"
#include "framework/audio/audio_mgr.h"
#include "framework/events/dispatcher_mgr.h"
#include "framework/global.h"
#include "framework/loading/load_mgr.h"

namespace Adventure {
namespace {

// The decorations are drawn for cells of this size.
constexpr float kDrawnCell = 85;

}  // namespace

float SlotControl::AbsInitSlot() {
  const AdventureData& data = *Global::pAdvLevel->pData;
  // Without an atlas or a pack in it, pack 0 is used.
  const int pack = pLevel->atlas && !pLevel->atlas->packid.empty() ? pLevel->atlas->packid[0] : 0;
  SetSlotCustomized(pack, data.kinds, data.bottoms, data.blindfolds);
  CheckSlotHint();
  CreateAnimation();
  DealSpecials();
  return 0.45f;
}

void SlotControl::CreateAnimation() {
  // A restart lays the decorations out again as the level begins, wherever the script took them.
  tfAnimation->DestroyChildren();
  const float w = static_cast<float>(CellSize());
  for (const AdventureAnimation& ani : Global::pAdvLevel->pData->anis) {
    Node* decor = LoadMgr::LoadRes("Prefab/Adventure/Prefab/" + ani.name, tfAnimation);
    // A decoration that cannot be loaded is skipped and the rest still appear.
    if (!decor) continue;
    decor->name = ani.name;
    // Places are in half cells and the art is scaled to the cell: at a cell size of 170, an x of 3
    // lands at 255 and the scale is 2.
    decor->SetLocalPosition({w * 0.5f * ani.loc.x, w * 0.5f * ani.loc.y});
    decor->scale = {w / kDrawnCell, w / kDrawnCell};
  }
}

void SlotControl::ClickBtnSlot(GameScene::SlotItem& slot) {
  GameScene::GameSceneBase& scene = *Global::pMain;
  if (scene.kGameStatus != GameStatus::Playing) return;
  const int index = board.IndexOfId(slot.nId);
  // Clearing comes before the tap is handled, so an event cell tapped after a tile reports 0
  // selected and counts as a first tap, and a tile tapped after an event cell starts a new pair.
  if (!ltSlotSelect.empty() &&
      TapClearsSelection(board[board.IndexOfId(ltSlotSelect[0])].kType, board[index].kType)) {
    ClearSlotSelect();
  }
  if (board[index].kType != SlotType::Event) {
    SlotControlBase::ClickBtnSlot(slot);
    return;
  }
  AudioMgr::I().PlaySound("block");
  scene.PlayTimer();
  DispatcherMgr::Emit("Trigger_TouchSlotTypeEvent", static_cast<int>(ltSlotSelect.size()), slot);
}

}  // namespace Adventure

REGISTER_COMPONENT(Adventure::SlotControl, GameScene::SlotControlBase);
