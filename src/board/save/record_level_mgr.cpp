/*
 * Saving and resuming share three stored entries, mirrored in `pRootLv`, `pData` and `pSlot`.
 * SaveLevel comes first and writes the root; SaveData then adds cells and counters while
 * `isCanSave` is set and a root is present. LoadStart reads the entries back, checks them against
 * the level tables and leaves its verdict in `bLoad`, which the getters consult. During a
 * challenge level the stored entries stay untouched, so the save of a normal level is kept.
 */
#include "board/save/record_level_mgr.h"

#include "board/game/game_scene_base.h"
#include "board/game/judge_control.h"
#include "board/game/slot_control_base.h"
#include "board/game/slot_item.h"
#include "board/hud/score_star_progress.h"
#include "board/hud/time_progress.h"
#include "board/level_mgr/level_manager_base.h"
#include "board/levels/atlas_data.h"
#include "board/levels/level_config.h"
#include "board/rules/saved_cells.h"
#include "framework/global.h"
#include "framework/loading/storage_mgr.h"
#include "platform/facts.h"

namespace {

// An absent entry and one that does not parse both give nullopt, so a damaged save counts as no
// save; only the damaged one is logged.
template <class T>
std::optional<T> Read(const char* key) {
  if (!StorageMgr::IsHave(key)) return std::nullopt;
  try {
    return FromJson<T>(Json::Parse(StorageMgr::GetString(key)));
  } catch (const JsonError& error) {
    Log::Warning(fmt::format("The saved level {} is unreadable: {}", key, error.what()));
    return std::nullopt;
  }
}

}  // namespace

void RecordLevelMgr::SaveLevel() {
  if (Global::isChallengeLv || !Global::pLevel || !Global::pLevel->pRootLv) return;
  pRootLv = *Global::pLevel->pRootLv;
  StorageMgr::SetObject(KEY_LEVEL_DATA, *pRootLv);
  StorageMgr::DelKey(KEY_OTHER_DATA);
  StorageMgr::DelKey(KEY_SLOT_DATA);
  pData.reset();
  pSlot.reset();
}

void RecordLevelMgr::LoadStart() {
  bLoad = true;
  if (Global::isChallengeLv) {
    bLoad = false;
    return;
  }
  pRootLv = Read<LevelData>(KEY_LEVEL_DATA);
  // The chain stops at the first failure, and its order matters: Fits dereferences `pData` and
  // `pSlot`, which are read just before it.
  bLoad = pRootLv && pRootLv->id == Global::pLevel->nCurLv &&
          pRootLv->version == Facts::Version() && (pData = Read<RecordData>(KEY_OTHER_DATA)) &&
          (pSlot = Read<RecordSlot>(KEY_SLOT_DATA)) && Fits();
}

// A save that does not match the level's own tables (changed by an update, or damaged) would
// put cells where the outline has none: such a level starts afresh.
bool RecordLevelMgr::Fits() {
  const int layer = pData->nCurLayer;
  LevelData* record = &*pRootLv;
  if (!pRootLv->multilayer.empty()) {
    if (layer < 0 || layer >= static_cast<int>(pRootLv->multilayer.size())) return false;
    // `multilayer` holds row numbers counted from 1: an entry of 12 means `ayLevels[11]`.
    const int row = pRootLv->multilayer[layer] - 1;
    if (row < 0 || row >= static_cast<int>(LevelConfig::ayLevels.size())) return false;
    record = &LevelConfig::ayLevels[row];
  }
  // The shape must be loaded before its size is compared: 8 rows of 10 columns need 80 saved
  // cells.
  record->LoadShape(false);
  const std::optional<ShapeData>& shape = record->shape;
  if (!shape || shape->row * shape->col != static_cast<int>(pSlot->slot.size())) return false;
  for (const RecordItemOne& item : pSlot->items) {
    if (item.index < 0 || item.index >= static_cast<int>(pSlot->slot.size())) return false;
  }
  for (const int kind : pSlot->slot) {
    // Kind 305 is looked up as picture 5 of pack 3 and must have a sprite; 0 and -1 are no tiles
    // and need none.
    if (kind < -1 ||
        (kind > 0 && !Sprite::Find(fmt::format("{}/{}", ImgPackAtlasPath(kind / 100), kind % 100))))
      return false;
  }
  return pData->atlasid <= static_cast<int>(LevelConfig::ayAtlas.size());
}

void RecordLevelMgr::SaveData() {
  if (Global::isChallengeLv || !Global::pMain) return;
  SaveSlot();
  SaveOther();
}

void RecordLevelMgr::SaveSlot() {
  if (!isCanSave || !pRootLv) return;
  const GameScene::SlotControlBase& board = *Global::pMain->pSlotCtrl;
  const int boom = board.board.BoomIndex();
  // The fuse is read only when a bomb is lit, as the index is negative without one.
  const linkboard::SavedCells cells =
      linkboard::SaveCells(board.board, boom >= 0 ? board.Cell(boom).nResidueBoomTime() : 0);
  pSlot = RecordSlot{cells.slot, {}};
  for (const linkboard::SavedItem& item : cells.items) {
    pSlot->items.push_back(
        {static_cast<int>(item.type), static_cast<int>(item.slotType), item.index, item.time});
  }
  StorageMgr::SetObject(KEY_SLOT_DATA, *pSlot);
}

void RecordLevelMgr::SaveOther() {
  if (!isCanSave || !pRootLv) return;
  const GameScene::GameSceneBase& scene = *Global::pMain;
  const LevelManagerBase& level = *Global::pLevel;
  const linkboard::LinkCounters& counters = scene.pJudgeCtrl->counters;
  RecordData& data = pData.emplace();
  data.atlasid = level.pCurLv->_atlastid;
  data.nCurLayer = level.nCurLayer;
  data.nBoomCount = scene.pSlotCtrl->board.BoomCount();
  data.nTime = scene.pTimer->Time();
  // Despite its name this field holds elapsed seconds: a level begun 90 seconds ago stores 90, and
  // GetGameStartSeconds then returns -90.
  data.nGameStartTime = (DateTime::Now() - level.timeLevelStart).TotalSeconds();
  data.nRecoverRemove = level.pCurLv->nRecoverRemove;
  data.nRecoverCount = level.pCurLv->nRecoverCount;
  data.nMoveNum = counters.nMoveNum;
  data.nResidueNum = counters.nResidueNum;
  data.nEliminate = counters.nEliminate;
  data.nScore = scene.pScore->GetScore();
  StorageMgr::SetObject(KEY_OTHER_DATA, data);
}

void RecordLevelMgr::Clear() {
  if (Global::isChallengeLv) return;
  for (const char* key : {KEY_LEVEL_DATA, KEY_OTHER_DATA, KEY_SLOT_DATA}) StorageMgr::DelKey(key);
  pData.reset();
  pSlot.reset();
  // Without a root, SaveSlot and SaveOther write nothing until a new one is stored or loaded.
  pRootLv.reset();
}

// Ordinary saves fill `pData` too, so its presence alone does not mean that the level resumes.
int RecordLevelMgr::GetScore() const { return bLoad && pData ? pData->nScore : 0; }

double RecordLevelMgr::GetGameStartSeconds() const {
  return bLoad && pData ? -pData->nGameStartTime : 0;
}
