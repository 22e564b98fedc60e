#include "data/wallet/prop_mng.h"
#include "economy/star_chest/star_chest_mgr.h"
#include "economy/tasks/task_mgr.h"
#include "flow/adventure/adventure_level_mgr.h"
#include "flow/challenge/challenge_mgr.h"
#include "flow/results/revive_mgr.h"
#include "flow/star_map/star_map_mgr.h"
#include "framework/global.h"
#include "minigames/park/amusement_park_mgr.h"

namespace {

template <class Manager>
[[maybe_unused]] void Create(Manager*& slot) {
  static Manager manager;
  slot = &manager;
}

}  // namespace

void Global::SetUp() {
  Create(pProp);

  // Create(pFreeGold);

  // Create(pStores);

  // Create(pSubscription);

  Create(pStarChest);

  // Create(pTurntable);

  // Create(pSignIn);

  Create(pTask);

  // Create(pNorLevel);

  Create(pAdvLevel);

  Create(pChallenge);

  // Create(pThemeMgr);

  // Create(pBg);

  // Create(pRecordMgr);

  Create(pStarMapMgr);

  Create(pParkMgr);

  // Create(pHeadMrg);

  // Create(pBattleTokenMgr);

  Create(pReviveMgr);

  pGameTotalTime = interstitialcd = DateTime::Now();
}
