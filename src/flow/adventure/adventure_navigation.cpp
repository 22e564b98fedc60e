// The way into the adventure levels.

#include "data/db.h"
#include "data/models/user.h"
#include "flow/adventure/adventure_level_mgr.h"
#include "framework/global.h"
#include "framework/scenes/scene_mgr.h"

namespace Global {

// Mode and level are set before the scene is requested. Without a level manager both are skipped,
// but the scene is still loaded.
void GoAdventureLevel(const std::string& s_alias, bool b_continuous) {
  isChallengeLv = false;
  if (pAdvLevel) {
    pAdvLevel->nCurLv = DB::User->AdventureMaxLv();
    pAdvLevel->bContinuous = b_continuous;
  }
  SceneMgr::LoadScene("AdventureGameScene", s_alias);
}

}  // namespace Global
