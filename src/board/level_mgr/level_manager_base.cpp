/*
 * Picks the tile set of a layer, makes the layer current and sets up its refill counts, from the
 * saved game if one is being resumed. Until that switch pCurLv still names the previous layer, so
 * that its atlas can be deleted first.
 */
#include "board/level_mgr/level_manager_base.h"

#include "board/levels/level_config.h"
#include "board/save/record_level_mgr.h"
#include "data/config/const_tables.h"
#include "data/storage.h"
#include "framework/global.h"
#include "framework/util/list_extend.h"
#include "framework/util/m_math.h"

namespace {

// Festival tile sets appear only once the player is past the first levels.
constexpr int kFestivalFromLevel = 30;

}  // namespace

void LevelManagerBase::_init_level_data(LevelData& tempLevel) {
  tempLevel.LoadShape(false);
  std::vector<int> pool;
  if (Storage::MaxLevel() > kFestivalFromLevel) {
    std::vector<int> packs = festivalPacks();
    // A festival set is taken in 31 of 100 draws, or in 51 on a challenge level.
    if (!packs.empty() && MMath::Random(100) < (Global::isChallengeLv ? 51 : 31)) {
      pool = std::move(packs);
    }
  }
  if (!pool.empty()) {
    if (pCurLv && pCurLv->atlas) pCurLv->atlas->DeleteAtlas();
    tempLevel.atlas = AtlasData{{ListExtend::Random(pool)}, {cf_const::kindNum}};
  } else if (tempLevel.AtlasId() >= 1 &&
             tempLevel.AtlasId() <= static_cast<int>(LevelConfig::ayAtlas.size())) {
    // Atlas ids count from 1: id 112 is entry 111. An id outside the table is only reported, and
    // no atlas is assigned for it here.
    tempLevel.atlas = LevelConfig::ayAtlas[tempLevel.AtlasId() - 1];
  } else {
    RecordError(fmt::format("level {} names atlas {}, which the table lacks", tempLevel.id,
                            tempLevel.AtlasId()));
  }
  if (pCurLv && pCurLv->atlas && pCurLv->AtlasId() != tempLevel.AtlasId()) {
    pCurLv->atlas->DeleteAtlas();
  }
  pCurLv = &tempLevel;
  const RecordLevelMgr* record = Global::pRecordMgr;
  if (record && record->bLoad && record->pData) {
    tempLevel.InitData(std::array{record->pData->nRecoverRemove, record->pData->nRecoverCount});
  } else {
    tempLevel.InitData();
  }
}
