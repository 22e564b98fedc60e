#include "board/game/slot_control.h"

#include "board/game/board_steps.h"
#include "board/game/game_scene_base.h"
#include "board/game/judge_control.h"
#include "board/game/slot_item.h"
#include "board/level_mgr/level_manager_base.h"
#include "board/rules/saved_cells.h"
#include "board/save/record_level_mgr.h"
#include "board/tutorials/tutorials_control.h"
#include "data/config/const_tables.h"
#include "engine/scene/register.h"
#include "framework/global.h"
#include "framework/loading/load_mgr.h"
#include "framework/tweens/tween_mgr.h"

namespace GameScene {
namespace {

constexpr const char* kAutoHintId = "AutoLinkHintOpen";
// The tutorial level's cells may be larger than the road's.
constexpr int kTutorialCellSize = 100;

int Level() { return Global::pLevel->nCurLv; }

}  // namespace

void SlotControl::Init() {
  pJudgeCtrl->bShowStar = Level() != 0;
  pLevel = Global::pLevel->pCurLv;
  SetShapeWithHeight(Level() == 0 ? kTutorialCellSize : cf_const::sizeSlotMax);
  _Init(Owned([this] {
    _SetSlotLoc();
    Global::pMain->SetGameStatus(GameStatus::Playing);
    // On a normal level the win test runs once here: a resumed empty board is won at once, and
    // its tutorial does not start.
    if (Global::isChallengeLv || !CheckWin()) {
      if (Global::pMain->pTutorialsCtrl) Global::pMain->pTutorialsCtrl->Play();
    }
  }));
  if (Global::pRecordMgr) Global::pRecordMgr->isCanSave = true;
}

float SlotControl::AbsInitSlot() {
  const RecordLevelMgr* record = Global::pRecordMgr;
  return record && record->bLoad && record->pSlot ? DealSaved() : DealNew();
}

float SlotControl::DealNew() {
  const std::optional<std::vector<int>> codes =
      LoadMgr::LoadJson<std::vector<int>>(fmt::format("Json/CustomLevel{}", Level() + 1));
  if (codes) {
    const int pack = pLevel->atlas && !pLevel->atlas->packid.empty() ? pLevel->atlas->packid[0] : 0;
    SetSlotCustomized(pack, *codes);
    if (Level() == 0) {
      if (Node* overlay = LoadMgr::LoadRes("Prefab/Tutorials1", Global::pMain->node())) {
        overlay->name = "Tutorials1";
        overlay->SetLocalPosition(node().localPosition());
      }
    }
  } else {
    SetSlot();
  }
  DealSpecials();
  return 0.45f;
}

float SlotControl::DealSaved() {
  const RecordLevelMgr& record = *Global::pRecordMgr;
  linkboard::SavedCells saved;
  saved.slot = record.pSlot->slot;
  for (const RecordItemOne& item : record.pSlot->items) {
    saved.items.push_back({static_cast<GamePropType>(item.type),
                           static_cast<SlotType>(item.slotType), item.index, item.time});
  }
  _SetSlotLoc();
  const linkboard::RestoredBoom boom = linkboard::RestoreCells(board, saved);
  board.SetBoomCount(record.pData ? record.pData->nBoomCount : 0);
  for (int i = 0; i < board.Size(); ++i) Cell(i).Show(board[i]);
  if (boom.index >= 0) SetBoomOne(boom.index, static_cast<float>(boom.time));
  // A saved board without a linkable pair is shuffled by the first check.
  if (!CheckSlotHint()) BoardStep(0.5, Owned([this] { pJudgeCtrl->RefreshSlot(); }));
  _SetSlotLocAni();
  return 0.45f;
}

void SlotControl::_NextLayer() {
  // The first road level ends with its board, without further layers or a time bonus.
  if (Level() == 1) {
    Global::pMain->NextLevel(0);
    return;
  }
  SlotControlBase::_NextLayer();
}

bool SlotControl::CheckWin() { return Level() != 0 && SlotControlBase::CheckWin(); }

void SlotControl::AutoLinkHintOpen() {
  Tween::KillId(kAutoHintId);
  if (Level() == 1 || Level() == 2) {
    TweenMgr::DelayCall(3, Owned(&SlotControl::SetLinkHint)).SetId(kAutoHintId);
  }
}

}  // namespace GameScene

REGISTER_COMPONENT(GameScene::SlotControl, GameScene::SlotControlBase);
