#include "board/save/record_level_mgr.h"

#include "board/level_mgr/level_manager_base.h"
#include "board/levels/level_config.h"
#include "framework/global.h"
#include "framework/loading/storage_mgr.h"
#include "platform/facts.h"

namespace {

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
    const int row = pRootLv->multilayer[layer] - 1;
    if (row < 0 || row >= static_cast<int>(LevelConfig::ayLevels.size())) return false;
    record = &LevelConfig::ayLevels[row];
  }
  record->LoadShape(false);
  const std::optional<ShapeData>& shape = record->shape;
  if (!shape || shape->row * shape->col != static_cast<int>(pSlot->slot.size())) return false;
  for (const RecordItemOne& item : pSlot->items) {
    if (item.index < 0 || item.index >= static_cast<int>(pSlot->slot.size())) return false;
  }
  return pData->atlasid <= static_cast<int>(LevelConfig::ayAtlas.size());
}

void RecordLevelMgr::Clear() {
  if (Global::isChallengeLv) return;
  for (const char* key : {KEY_LEVEL_DATA, KEY_OTHER_DATA, KEY_SLOT_DATA}) StorageMgr::DelKey(key);
  pData.reset();
  pSlot.reset();
  pRootLv.reset();
}

int RecordLevelMgr::GetScore() const { return bLoad && pData ? pData->nScore : 0; }

double RecordLevelMgr::GetGameStartSeconds() const {
  return bLoad && pData ? -pData->nGameStartTime : 0;
}
