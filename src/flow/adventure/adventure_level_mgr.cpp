/*
 * Builds the playable level record from a layout file. The order matters: LoadData fills pData,
 * SetRootLevelData copies it into pRandLv and makes that the root, and InitLevelData gives the
 * root its atlas and makes it current. The last two leave the level record untouched when there is
 * no layout.
 */
#include "flow/adventure/adventure_level_mgr.h"

#include <fmt/format.h>

#include "data/config/const_tables.h"
#include "framework/loading/load_mgr.h"

namespace Adventure {

namespace {

// A refill rule is read only whole: links per refill, kinds per refill, refills.
constexpr size_t kRecoverParts = 3;

}  // namespace

// Files count from 1, so index 0 reads Shape1.
std::string ShapePath(int index) { return fmt::format("Json/Adventure/Shapes/Shape{}", index + 1); }
std::string EventPath(int index) { return fmt::format("Json/Adventure/Events/Event{}", index + 1); }

bool AdventureLevelMgr::LoadData(int index) {
  pData = LoadMgr::LoadJson<AdventureData>(ShapePath(index));
  if (!pData) RecordError("missing adventure layout " + ShapePath(index));
  return pData.has_value();
}

void AdventureLevelMgr::SetRootLevelData() {
  nCurLayer = 0;
  if (!pData) return;
  LevelData& level = pRandLv;
  level._atlastid = -1;
  level.atlasid = pData->atlasid;
  level.repeat = 1;
  level.boom = pData->boom;
  level.up = level.down = level.left = level.right = false;
  level.movenum = 0;
  // A list of any other length, such as {2, 4}, means no refills.
  level.recover = pData->recover.size() == kRecoverParts ? pData->recover : std::vector<int>();
  level.time = pData->time;
  level.shape = pData->shape;
  level.InitUsableSlotCount();
  pRootLv = &level;
  nMaxLayer = 1;
}

void AdventureLevelMgr::InitLevelData() {
  if (!pRootLv || !pData) return;
  // The old atlas goes first: the current level may be the root record itself, whose atlas the
  // next line replaces.
  if (pCurLv && pCurLv->atlas) pCurLv->atlas->DeleteAtlas();
  pRootLv->atlas = AtlasData{{pData->atlasid}, {cf_const::kindNum}};
  pCurLv = pRootLv;
  pCurLv->InitData();
}

}  // namespace Adventure
