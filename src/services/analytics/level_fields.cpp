#include "services/analytics/level_fields.h"

#include "board/level_mgr/level_manager_base.h"
#include "board/level_mgr/level_mgr.h"
#include "data/db.h"
#include "data/storage.h"
#include "framework/global.h"

// The challenge manager belongs to the modes, which are not built yet; until they are, a
// challenge level reports itself with the defaults.
LevelFields CurrentLevelFields() {
  LevelFields level;
  level.bBoard = Global::pLevel != nullptr;
  if (Global::pLevel) level.nCurLv = Global::pLevel->nCurLv;
  if (Global::pNorLevel) level.nNorLv = Global::pNorLevel->nCurLv;
  level.bChallenge = Global::isChallengeLv;
  if (!level.bChallenge) {
    level.nLevelId = level.nNorLv + 1;
    level.bNewest = DB::User && Storage::NewLevel() == level.nNorLv;
  }
  return level;
}
