// Each dialog opened with the call that the game makes, on the screen where the game makes it, and
// with data of the kind that it shows there.

#include "dialog_openers.h"

#include "board/pause/pause_dialog.h"
#include "data/config/data_cfg.h"
#include "data/db.h"
#include "data/models/gift_stalls.h"
#include "economy/avatars/gender_dialog.h"
#include "economy/backgrounds/bg_dialog.h"
#include "economy/backgrounds/theme_and_bg_dialog.h"
#include "economy/banners/settlement_dialog.h"
#include "economy/battle_pass/battle_token_dialog.h"
#include "economy/dialogs/msg_box_dialog.h"
#include "economy/dialogs/tooltip_dialog.h"
#include "economy/dialogs/unlock_party_dialog.h"
#include "economy/free_gold/free_gold_dialog.h"
#include "economy/gifts/gift_data_mgr.h"
#include "economy/gifts/gift_pop.h"
#include "economy/links/rate_us_dialog.h"
#include "economy/profile/init_user_info_comparison_set.h"
#include "economy/profile/set_name_dialog.h"
#include "economy/reward/reward_type.h"
#include "economy/store/buy_prop_dialog.h"
#include "economy/store/store_dialog.h"
#include "economy/subscription/subscription_dialog.h"
#include "economy/turntable/turntable_dialog.h"
#include "engine/draw/image.h"
#include "flow/challenge/challenge_dialogs.h"
#include "flow/challenge/win_challenge_dialog.h"
#include "flow/pig_bank/pig_bank_dialog.h"
#include "flow/pvp/pvp_result_dialog.h"
#include "flow/results/revive_dialogs.h"
#include "flow/results/win_dialog_base.h"
#include "flow/star_map/star_map_mgr.h"
#include "flow/star_map_scene/level_select_dialog.h"
#include "flow/streak/activity_dialog.h"
#include "framework/dialogs/tip_dialog.h"
#include "framework/dialogs/waiting_dialog.h"
#include "framework/global.h"
#include "framework/scenes/scene_mgr.h"
#include "minigames/common/park_game_result_control.h"
#include "minigames/common/quit_game_dialog.h"
#include "minigames/park/amusement_park_mgr.h"
#include "minigames/wood_block/revive_wood_block_dialog.h"
#include "minigames/wood_block/settlement_wood_block_dialog.h"
#include "services/adverts/placements.h"

namespace {

/// The dialog that the call opened last.
Node& Latest() {
  // An empty list, or a null as its last entry, means that the call left nothing to return. The
  // check relies on no dialog showing before the call, as an earlier one would be taken for the
  // new one.
  if (SceneMgr::showingDialogs.empty() || !SceneMgr::showingDialogs.back())
    throw std::runtime_error("the call opened no dialog");
  return *SceneMgr::showingDialogs.back();
}

/// Opens the template as the dialog `T` and hands it to `show`, as most openers do.
template <class T, class Show>
DialogOpener::Open Add(Show show) {
  // `show` is captured by value because the opener is kept in a static map and runs long after Add
  // has returned. The path comes from the caller, so one dialog type can serve several templates:
  // SettlementDialog is opened with ShowFail on one path and with ShowSucc on another.
  return [show](const std::string& path) -> Node& {
    T& dialog = SceneMgr::AddNode<T>(path);
    show(dialog);
    // The node comes straight from the dialog that was just added, so this way of opening does not
    // depend on the list that Latest reads.
    return dialog.node();
  };
}

// For the dialogs whose Show needs no data. A dialog that takes some goes through Add with a
// lambda of its own that supplies it.
template <class T>
DialogOpener::Open AddAndShow() {
  return Add<T>([](T& dialog) { dialog.Show(); });
}

/// Makes the game's own call, which opens the dialog.
template <class Call>
DialogOpener::Open Through(Call call) {
  // The path is ignored, since the game's call picks the template itself. The key in the map and
  // the template that the call opens therefore have to be kept in agreement by hand.
  return [call](const std::string&) -> Node& {
    call();
    // The call's own result is dropped, so the node has to be found through the list of showing
    // dialogs.
    return Latest();
  };
}

/// The first offer of a single product, with the record that it has once it is due.
void OpenOffer() {
  // Tries the offers in the order of their table and stops at the first one that `pop` accepts.
  // When none is accepted the function just returns, and it is Latest that then reports that no
  // dialog was opened.
  for (const cfbt_Gift& cfg : DataCfg::cfbt_Gifts) {
    const cfbt_Stores* store = GiftDataMgr::GetStoreCfg(cfg);
    // The store entry is handed on to `pop` below, so an offer without one is passed over, as is
    // an offer with no store index or with several.
    if (cfg.storeIndex.size() != 1 || !store) continue;
    // A record that the profile already holds is used again, and one is added only where none is
    // found. Opening the same offer twice thus does not ask for a second record.
    GiftData* data = DB::GiftStalls->GetGiftDataById(cfg.id);
    if (GiftPop::pop(false, cfg, data ? data : &DB::GiftStalls->AddGiftData(cfg), store)) return;
  }
}

// Both sides of the comparison are filled from the one profile that is loaded, so no second
// profile has to be made up. The two sides show equal figures, and the answer that the player
// would give is ignored.
void OpenComparison() {
  InitUserInfoComparisonSet::Open(
      {*DB::User, *DB::StarMap, *DB::Backpack, *DB::User, *DB::StarMap, *DB::Backpack}, [](bool) {},
      {});
}

}  // namespace

// Building the map opens nothing: an entry holds just a screen name and a function. The profile,
// the managers and the sprites are reached inside those functions, so they have to be ready when
// an opener runs, but not when the map is first asked for.
const std::map<std::string, DialogOpener>& DialogOpeners() {
  using namespace GameResult;
  using namespace ThemeAndBg;
  using Game::Activity::WinningStreak::ActivityDialog;
  // Made on the first call and kept until the program exits. An entry that names no screen gets
  // "MainScene". One that gives no `open`, as the two Adventure dialogs do, holds an empty
  // function, which throws if it is called, so a caller has to test it first.
  static const std::map<std::string, DialogOpener> openers = {
      // The menu's own.
      {"Prefab/Activity/WinningStreak/ActivityDialog", {.open = Through(ActivityDialog::Create)}},
      {"Prefab/Activity/WinningStreak/ActivityHintDialog",
       {.open = Add<TipDialog>([](auto& dialog) { dialog.Show([](bool) {}); })}},
      {"Prefab/BattleTokenDialog", {.open = AddAndShow<BattleTokenDialog>()}},
      {"Prefab/BattleTokenTopDialog",
       {.open = Add<BattleTokenTopDialog>([](auto& dialog) { dialog.Open(3); })}},
      {"Prefab/BgDialog", {.open = Add<BgDialog>([](auto& dialog) {
                             // The sprite is loaded when the dialog is opened, not while the map
                             // is being built.
                             dialog.Show(2, Sprite::Load("Kit/coin"), 500, false);
                           })}},
      {"Prefab/BgTipDialog", {.open = Add<BgTipDialog>([](auto& dialog) { dialog.Show(2, {}); })}},
      {"Prefab/BuyDirectPurchasingDialog",
       {.open = Add<BuyDirectPurchasingDialog>([](auto& dialog) { dialog.Show(PropID::Hint); })}},
      {"Prefab/BuyPropDialog",
       {.open = Add<BuyPropDialog>([](auto& dialog) { dialog.Show(PropID::Hint, "Stores"); })}},
      {"Prefab/ChallengeDialog",
       {.open = Add<Challenge::ChallengeDialog>([](auto& dialog) { dialog.Show({}); })}},
      {"Prefab/EnterHellChallengeDialog",
       {.screen = "ChallengeScene", .open = AddAndShow<Challenge::EnterHellChallengeDialog>()}},
      {"Prefab/FreeGoldDialog",
       {.open = Add<FreeGoldDialog>([](auto& dialog) { dialog.Show({}); })}},
      {"Prefab/GenderDialog",
       {.open = Add<GenderDialog>([](auto& dialog) { dialog.Show({}, false); })}},
      {"Prefab/Gift/GiftPop", {.open = Through(OpenOffer)}},
      {"Prefab/LevelSelectDialog",
       {.screen = "StarMapScene", .open = Add<StarMap::LevelSelectDialog>([](auto& dialog) {
                                    // The manager is read when the opener runs, by which time the
                                    // star map's screen has to be up and `pStarMapMgr` set.
                                    dialog.Init(Global::pStarMapMgr->cfgs.at(0));
                                  })}},
      {"Prefab/LoginComparisonDialog", {.open = Through(OpenComparison)}},
      {"Prefab/MsgBoxDialog",
       {.open = Add<MsgBoxDialog>([](auto& dialog) { dialog.Show("Language134"); })}},
      {"Prefab/PigBankDialog", {.open = Add<PigBankDialog>([](auto& dialog) { dialog.Show({}); })}},
      {"Prefab/RateUsDialog", {.open = Add<RateUsDialog>([](auto& dialog) { dialog.Show({}); })}},
      {"Prefab/SetNameDialog", {.open = AddAndShow<SetNameDialog>()}},
      {"Prefab/SiginRewardDialog",
       {.open = Through([] {
          // The game's helper makes and shows this dialog itself, so the entry goes through the
          // list of showing dialogs instead of adding the template by its path.
          Global::CreateRewardDialog("0|100,1|2", "", {}, REWARD_PLACE::None, RewardType::SignIn);
        })}},
      {"Prefab/StoreDialog", {.open = Add<StoreDialog>([](auto& dialog) { dialog.Show("Icon"); })}},
      {"Prefab/SubscriptionDialog",
       {.open = Add<SubscriptionDialog>([](auto& dialog) { dialog.Show("Window"); })}},
      {"Prefab/ThemeAndBgDialog",
       {.open = Add<ThemeAndBgDialog>([](auto& dialog) { dialog.Show(true, {}); })}},
      {"Prefab/TipDialog",
       {.open = Through([] { Global::CreateTipDialog("Language134", true, {}); })}},
      {"Prefab/TooltipDialog", {.open = Through([] { TooltipDialog::create("Language134", {}); })}},
      {"Prefab/TurntableDialog",
       {.open = Add<TurntableDialog>([](auto& dialog) { dialog.Show({}); })}},
      {"Prefab/UnlockPartyDialog",
       {.open = Add<UnlockPartyDialog>([](auto& dialog) { dialog.Show({}); })}},
      {"Prefab/UpgradeBattleTokenDialog", {.open = AddAndShow<UpgradeBattleTokenDialog>()}},
      // The busy overlays are no dialogs of the list.
      {"Prefab/WaitingDialog",
       {.open = [](const std::string&) -> Node& { return SceneMgr::OpenWaiting(10, 0).node(); }}},
      {"Prefab/BgWaitingDialog",
       {.open = [](const std::string&) -> Node& { return SceneMgr::OpenBgWaiting(10, 0).node(); }}},

      // On a level.
      {"Prefab/LostDialog", {.screen = "GameScene", .open = Add<LostDialog>([](auto& dialog) {
                                                      // The same reason for losing is given to
                                                      // ResurgenceDialog below, so the two differ in their
                                                      // template and type but not in their data.
                                                      dialog.Show(LostType::TimeOut);
                                                    })}},
      {"Prefab/PauseDialog", {.screen = "GameScene", .open = AddAndShow<PauseDialog>()}},
      {"Prefab/ResurgenceDialog",
       {.screen = "GameScene",
        .open = Add<ResurgenceDialog>([](auto& dialog) { dialog.Show(LostType::TimeOut); })}},
      {"Prefab/SettlementFailDialog",
       {.screen = "GameScene",
        .open = Add<SettlementDialog>([](auto& dialog) { dialog.ShowFail(1.5, {}); })}},
      {"Prefab/SettlementSuccDialog",
       {.screen = "GameScene",
        .open = Add<SettlementDialog>([](auto& dialog) { dialog.ShowSucc(1, {}); })}},
      {"Prefab/WinNorDialog", {.screen = "GameScene", .open = AddAndShow<WinNorDialog>()}},
      {"Prefab/WinChallengeDialog",
       {.screen = "ChallengeGameScene", .open = AddAndShow<WinChallengeDialog>()}},
      {"Prefab/PVPWinDialog",
       {.screen = "PVPGameScene",
        .open = Add<PVPResultDialog>([](auto& dialog) { dialog.WinGame(); })}},
      {"Prefab/PVPFailDialog",
       {.screen = "PVPGameScene",
        .open = Add<PVPResultDialog>([](auto& dialog) { dialog.LoseGame(24); })}},
      {"Prefab/Adventure/FailureDialog", {.screen = "AdventureGameScene"}},
      {"Prefab/Adventure/VictoryDialog", {.screen = "AdventureGameScene"}},

      // In the park.
      {"Prefab/ParkGameEntryDialog",
       {.screen = "AmusementParkScene",
        .open = Through([] { Global::pParkMgr->OpenEntryDialog(AmusementParkType::Vesk); })}},
      {"Prefab/QuitGameDialog", {.screen = "GameVeskScene", .open = AddAndShow<QuitGameDialog>()}},
      {"Prefab/ParkGameRewardDialog",
       {.screen = "GameVeskScene", .open = Add<ParkGameResultControl>([](auto& dialog) {
                                     // This dialog is filled by Init and not by a Show. The park
                                     // type passed here has to match the entry's screen, which is
                                     // the Vesk game's.
                                     dialog.Init(1200, AmusementParkType::Vesk, {}, true);
                                   })}},
      {"Prefab/ReviveWoodBlockDialog",
       {.screen = "GameWoodBlockScene",
        .open = AddAndShow<GameWoodBlock::ReviveWoodBlockDialog>()}},
      {"Prefab/SettlementWoodBlockDialog",
       {.screen = "GameWoodBlockScene",
        .open = Add<GameWoodBlock::SettlementWoodBlockDialog>(
            [](auto& dialog) { dialog.Show(1200, false); })}},
  };
  // The reference leads to the static map and not to a copy, so a caller may keep it, or a
  // reference to one of its entries, for as long as the program runs.
  return openers;
}
