/*
 * Builds the game's managers one after another and points the global slots at them, then connects
 * the board to the store and the results. The managers belong to this code, and the slots only
 * refer to them.
 */
#include "board/level_mgr/level_mgr.h"
#include "board/save/record_level_mgr.h"
#include "data/wallet/prop_mng.h"
#include "economy/avatars/head_mrg.h"
#include "economy/backgrounds/bg_mgr.h"
#include "economy/battle_pass/battle_token_mgr.h"
#include "economy/free_gold/free_gold_mgr.h"
#include "economy/sign_in/sign_in_mgr.h"
#include "economy/star_chest/star_chest_mgr.h"
#include "economy/store/buy_prop_dialog.h"
#include "economy/store/stores_mgr.h"
#include "economy/subscription/subscription_mgr.h"
#include "economy/tasks/task_mgr.h"
#include "economy/themes/theme_mgr.h"
#include "economy/turntable/turntable_mgr.h"
#include "flow/adventure/adventure_level_mgr.h"
#include "flow/challenge/challenge_mgr.h"
#include "flow/results/board_link.h"
#include "flow/results/revive_mgr.h"
#include "flow/star_map/star_map_mgr.h"
#include "framework/global.h"
#include "minigames/park/amusement_park_mgr.h"

namespace {

template <class Manager>
[[maybe_unused]] void Create(Manager*& slot) {
  // One object for each manager type, built on the first call and kept until the process ends. A
  // second SetUp therefore points the slot at the same manager, with its state as it was. The slot
  // is filled only after the constructor returns.
  static Manager manager;
  slot = &manager;
}

}  // namespace

void Global::SetUp() {
  Create(pProp);

  Create(pFreeGold);

  Create(pStores);
  BuyPropDialog::ConnectBoard();
  // Reads pStores when it is called, not here, so it follows the slot.
  LevelMgr::exeAd = [] { return pStores->ExeAd(); };

  Create(pSubscription);

  Create(pStarChest);

  Create(pTurntable);

  Create(pSignIn);

  Create(pTask);

  Create(pNorLevel);

  Create(pAdvLevel);

  Create(pChallenge);

  Create(pThemeMgr);

  Create(pBg);

  Create(pRecordMgr);

  Create(pStarMapMgr);

  Create(pParkMgr);

  Create(pHeadMrg);

  Create(pBattleTokenMgr);

  Create(pReviveMgr);

  GameResult::LinkBoard();

  // One reading of the clock serves both, so they start from the same moment.
  pGameTotalTime = interstitialcd = DateTime::Now();
}
