/*
 * Takes a snapshot of the level in play from the Global pointers, so that adverts and analytics
 * number levels alike; pointers that are null leave the defaults in place.
 */
#include "services/analytics/level_fields.h"

#include "board/level_mgr/level_manager_base.h"
#include "board/level_mgr/level_mgr.h"
#include "data/db.h"
#include "data/storage.h"
#include "flow/challenge/challenge_mgr.h"
#include "framework/global.h"

LevelFields CurrentLevelFields() {
  LevelFields level;
  level.bBoard = Global::pLevel != nullptr;
  if (Global::pLevel) level.nCurLv = Global::pLevel->nCurLv;
  if (Global::pNorLevel) level.nNorLv = Global::pNorLevel->nCurLv;
  level.bChallenge = Global::isChallengeLv;
  if (!level.bChallenge) {
    // Index 0 on the road is reported as level 1.
    level.nLevelId = level.nNorLv + 1;
    // The database is checked first, so the stored level is read only when it exists.
    level.bNewest = DB::User && Storage::NewLevel() == level.nNorLv;
  } else if (const Challenge::ChallengeMgr* challenge = Global::pChallenge) {
    // A challenge level reports its own level and the row of the period that it belongs to.
    level.nLevelId = challenge->nChallengeID;
    level.nGroupId = challenge->nChallengeGroupID;
    level.bNewest = DB::Challenge && Storage::NewChallengeLevel() == challenge->CurLv();
  }
  return level;
}
