/*
 * Tells the screen check how to reach the game's screens, how to open the dialogs over them, and
 * which templates are parts that never open by themselves. The check starts a game for a screen,
 * runs its `go` from the menu, then runs the openers of the dialogs that name this screen, looking
 * at what shows and closing it before the next one. The openers set whatever state a dialog needs,
 * through the same managers and records the game uses. That state lasts for the rest of the run,
 * so an opener that changes a shared setting for its own sake has to put it back.
 */
#include "flow/screens/screen_openings.h"

#include "board/pause/pause_dialog.h"
#include "data/config/cfbt_records.h"
#include "data/config/const_tables.h"
#include "data/config/data_cfg.h"
#include "data/db.h"
#include "data/models/gift_stalls.h"
#include "data/models/small_models.h"
#include "data/models/user.h"
#include "data/neighbours.h"
#include "data/storage.h"
#include "economy/avatars/gender_dialog.h"
#include "economy/avatars/head_mrg.h"
#include "economy/backgrounds/bg_dialog.h"
#include "economy/backgrounds/bg_mgr.h"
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
#include "economy/sign_in/sign_in_dialog.h"
#include "economy/store/buy_prop_dialog.h"
#include "economy/store/store_dialog.h"
#include "economy/subscription/subscription_dialog.h"
#include "economy/tasks/task_dialog.h"
#include "economy/turntable/turntable_dialog.h"
#include "engine/draw/sprite.h"
#include "flow/adventure/adventure_dialogs.h"
#include "flow/challenge/challenge_dialogs.h"
#include "flow/challenge/challenge_mgr.h"
#include "flow/challenge/challenge_scene.h"
#include "flow/challenge/win_challenge_dialog.h"
#include "flow/pig_bank/pig_bank_dialog.h"
#include "flow/pvp/pvp_dialog.h"
#include "flow/pvp/pvp_result_dialog.h"
#include "flow/results/revive_dialogs.h"
#include "flow/results/win_dialog_base.h"
#include "flow/star_map/star_map_mgr.h"
#include "flow/star_map_scene/level_select_dialog.h"
#include "flow/streak/activity_dialog.h"
#include "flow/streak/activity_mgr.h"
#include "framework/dialogs/dialog_show.h"
#include "framework/dialogs/tip_dialog.h"
#include "framework/global.h"
#include "framework/language/language_manager.h"
#include "framework/scenes/scene_mgr.h"
#include "minigames/common/park_game_result_control.h"
#include "minigames/common/quit_game_dialog.h"
#include "minigames/park/amusement_park_mgr.h"
#include "minigames/park/park_game_entry_dialog.h"
#include "minigames/wood_block/revive_wood_block_dialog.h"
#include "minigames/wood_block/settlement_wood_block_dialog.h"
#include "services/adverts/placements.h"

namespace ScreenOpenings {
namespace {

using GameResult::LostType;

/// A dialog that sets itself up as it is created.
std::function<void()> Plain(const std::string& file) {
  // The path is captured by value, because the function is kept in a table and runs long after the
  // argument is gone.
  return [file] { SceneMgr::AddNode<DialogBase>(file); };
}

// The entry of a park game: the scene's name comes from the type, so the name waited for and the
// game started can't drift apart. `go` starts the game straight away, without the entry dialog,
// which has an opener of its own below.
Screen Park(AmusementParkType type) {
  return {ParkSceneName(type), [type] { Global::pParkMgr->GoParkGame(type); }};
}

/// A level of the challenge map, normal or hell, as tapping its node starts it.
std::function<void()> ChallengeLevel(bool hell) {
  // Nothing changes while the table is built; the mode, the flag and the level are set when the
  // check calls this. Otherwise building the hell entry would put the normal one into hell mode as
  // well.
  return [hell] {
    if (hell) Global::pChallenge->BecomeHellMode();
    // The flag and the level are in place before the load, because LoadScene is told just the
    // scene and a second name, not which level to play. Level 0 is the first of the map.
    Global::isChallengeLv = true;
    Global::pChallenge->SetCurLv(0);
    if (hell)
      SceneMgr::LoadScene("HellGameScene", "HellChallenge");
    else
      SceneMgr::LoadScene("ChallengeGameScene", "Challenge");
  };
}

/// The first offer that opens a pop-up of its own, with the record that offering it starts, as
/// the menu's offer button opens it.
void OpenGift() {
  // The offers are tried in the table's order, so every run with the same table and settings shows
  // the same pop-up.
  for (const cfbt_Gift& gift : DataCfg::cfbt_Gifts) {
    // Passes over offers with no store entry or with several, as well as those without a template
    // of their own: the pop-up is built here from a single store product.
    if (gift.storeIndex.size() != 1 || gift.popPrefab.empty()) continue;
    // Null when the player has no usable record of this offer; the call below then adds one, so
    // the pop-up gets a record either way. An existing record is preferred, so that opening the
    // offer does not start it a second time.
    GiftData* record = DB::GiftStalls->FindAndRefresh(gift);
    GiftPop::pop(false, gift, record ? record : &DB::GiftStalls->AddGiftData(gift),
                 GiftDataMgr::GetStoreCfg(gift));
    return;
  }
  // Without a fitting offer nothing would open, and the check would merely say so; throwing names
  // the real cause, which lies in the gift table.
  throw std::runtime_error("no offer has a pop-up");
}

/// The profile on this device beside itself, as a sign-in that finds a copy online shows it.
void OpenComparison() {
  // Both halves name the same three records, first as one side and then as the other, so the
  // dialog has two full profiles to lay out without a sign-in or a network.
  const DataCenter::Neighbours::Sides sides{*DB::User, *DB::StarMap, *DB::Backpack,
                                            *DB::User, *DB::StarMap, *DB::Backpack};
  InitUserInfoComparisonSet::Open(sides, {}, {});
}

}  // namespace

// The screens by template path. `scene` is the name the check waits for once `go` has run, and it
// may differ from the template, as it does for the tutorial. The map is sorted by path, so the
// order of the entries below has no effect on the order of the runs.
const std::map<std::string, Screen>& Screens() {
  // LoadingScene has an empty function, so the check looks for it straight after the launch.
  // MainScene has one that does nothing but is not empty: the check then reaches the menu, closes
  // what opened by itself, and waits for the menu once more. An empty function there would skip
  // that closing.
  static const std::map<std::string, Screen> screens{
      {"_ScenePrefab/LoadingScene", {"LoadingScene", {}}},
      {"_ScenePrefab/MainScene", {"MainScene", [] {}}},
      {"_ScenePrefab/GameScene", {"GameScene", [] { Global::GoNorLevel("MainScene"); }}},
      {"_ScenePrefab/AdventureGameScene",
       {"AdventureGameScene", [] { Global::GoAdventureLevel("MainScene", false); }}},
      {"_ScenePrefab/StarMapScene", {"StarMapScene", [] { SceneMgr::LoadScene("StarMapScene"); }}},
      {"_ScenePrefab/AmusementParkScene",
       {"AmusementParkScene", [] { Global::pParkMgr->EnterPark("Icon"); }}},
      {"_ScenePrefab/GameVeskScene", Park(AmusementParkType::Vesk)},
      {"_ScenePrefab/GameFindSameScene", Park(AmusementParkType::FindSame)},
      {"_ScenePrefab/GameWoodBlockScene", Park(AmusementParkType::WoodBlock)},
      {"_ScenePrefab/GameKlotskiScene", Park(AmusementParkType::Klotski)},
      {"_ScenePrefab/GameMatchTileScene", Park(AmusementParkType::MatchTile)},
      {"_ScenePrefab/GameMagicCubeScene", Park(AmusementParkType::MagicCube)},
      {"_ScenePrefab/ChallengeScene", {"ChallengeScene", [] { Challenge::OpenMap("Icon"); }}},
      {"_ScenePrefab/HellChallengeScene",
       {"HellChallengeScene",
        [] {
          // The map is opened by the same call as for ChallengeScene; the mode decides which of
          // the two scenes comes up, so it has to change first.
          Global::pChallenge->BecomeHellMode();
          Challenge::OpenMap("Icon");
        }}},
      {"_ScenePrefab/ChallengeGameScene", {"ChallengeGameScene", ChallengeLevel(false)}},
      {"_ScenePrefab/HellGameScene", {"HellGameScene", ChallengeLevel(true)}},
      {"_ScenePrefab/PVPGameScene",
       {"PVPGameScene",
        [] {
          // The data is left with SceneMgr before the load, so that it is there when the race's
          // scene starts.
          SceneMgr::SetData("Tickets");
          SceneMgr::LoadScene("PVPGameScene", "MainScene");
        }}},
      // The first level greets a new player with the mascot and the tutorial's first hints.
      {"Prefab/Tutorials1",
       {"GameScene",
        [] {
          // The check starts its player at level 30, where no first hints would show. Back at 0,
          // GoNorLevel starts the first level.
          Storage::SetMaxLevel(0);
          Global::GoNorLevel("MainScene");
        }}},
  };
  return screens;
}

// The dialogs by template path, with the screen they open over, the opener, the seconds to settle
// and the controls to tap afterwards. A key may go on after a space: the check takes the part
// before it as the template, so one template can be opened in several ways, as BuyPropDialog is. A
// dialog left out of this table, and of the other two, fails the check.
const std::map<std::string, Dialog>& Dialogs() {
  // These are keys of Screens(), not scene names. The check compares them with the template it is
  // running, and a path that is not a key there fails.
  const std::string menu = "_ScenePrefab/MainScene", board = "_ScenePrefab/GameScene";
  const std::string map = "_ScenePrefab/StarMapScene", park = "_ScenePrefab/AmusementParkScene";
  const std::string wood = "_ScenePrefab/GameWoodBlockScene";
  // The dialogs of one screen open one after another in the same running game, sorted by key, so
  // an opener can meet what an earlier one left in the records. The settling time comes before the
  // taps in an entry, so an entry with taps has to spell it out.
  static const std::map<std::string, Dialog> dialogs{
      // Over the menu, and over every screen alike.
      {"Prefab/Activity/WinningStreak/ActivityDialog",
       {menu, [] { Game::Activity::WinningStreak::ActivityDialog::Create(); }}},
      {"Prefab/Activity/WinningStreak/ActivityHelpDialog",
       {menu,
        [] {
          SceneMgr::AddTopNode<DialogShow>("Prefab/Activity/WinningStreak/ActivityHelpDialog");
        }}},
      {"Prefab/Activity/WinningStreak/ActivityNoticeDialog",
       {menu, [] { Game::Activity::WinningStreak::ActivityMgr::I().CreateNoticeDialog(); }}},
      {"Prefab/AvatarDialog", {menu, Plain("Prefab/AvatarDialog")}},
      {"Prefab/BattleTokenDialog",
       {menu, [] { SceneMgr::AddNode<BattleTokenDialog>("Prefab/BattleTokenDialog").Show(); }}},
      {"Prefab/BattleTokenTopDialog",
       {menu,
        [] {
          // The grade comes from the player's own record, so the dialog shows one that fits the
          // state of the pass in this run.
          SceneMgr::AddNode<BattleTokenTopDialog>("Prefab/BattleTokenTopDialog")
              .Open(DB::BattleToken->CurGrade());
        }}},
      {"Prefab/BgDialog",
       {menu,
        [] {
          // Background 2 is named twice, once by number and once through its thumbnail's key, and
          // the two have to agree or the picture would belong to another background.
          SceneMgr::AddNode<ThemeAndBg::BgDialog>("Prefab/BgDialog")
              .Show(2, Sprite::Find(ThemeAndBg::BgMgr::ThumbKey(2)), 500, false);
        }}},
      {"Prefab/BgWaitingDialog", {menu, [] { SceneMgr::OpenBgWaiting(0, 0); }}},
      {"Prefab/ChooseImageDialog", {menu, Plain("Prefab/ChooseImageDialog")}},
      {"Prefab/FreeGoldDialog",
       {menu, [] { SceneMgr::AddNode<FreeGoldDialog>("Prefab/FreeGoldDialog").Show({}); }}},
      {"Prefab/GenderDialog",
       {menu, [] { SceneMgr::AddNode<GenderDialog>("Prefab/GenderDialog").Show({}, false); }}},
      {"Prefab/Gift/GiftPop", {menu, OpenGift}},
      // The profile asks for a gender before the editor opens, so the editor never meets none.
      {"Prefab/HeadChoiceDialog",
       {menu,
        [] {
          Global::pHeadMrg->SetGender(2);
          // The check looks at the editor after 1.5 seconds, then taps Tabs/Frames, waits one more
          // second and looks again, so that both tabs are seen. A tap on a control that can't be
          // reached throws, so a renamed tab shows up here.
          SceneMgr::AddNode<DialogBase>("Prefab/HeadChoiceDialog");
        },
        1.5,
        {"Tabs/Frames"}}},
      {"Prefab/HelpDialog", {menu, Plain("Prefab/HelpDialog")}},
      {"Prefab/LoginComparisonDialog", {menu, OpenComparison}},
      {"Prefab/LoginDialog", {menu, Plain("Prefab/LoginDialog")}},
      {"Prefab/MsgBoxDialog",
       {menu,
        [] {
          // Show takes finished text, so the key is looked up here, in the language of the run.
          // The result is dereferenced at once, which means the key must be in the language table.
          SceneMgr::AddNode<MsgBoxDialog>("Prefab/MsgBoxDialog")
              .Show(
                  Language::LanguageManager::Instance().GetLanguageDataByKey("SetNameNote")->value);
        }}},
      {"Prefab/OtherGameDialog", {menu, Plain("Prefab/OtherGameDialog")}},
      {"Prefab/PVPDialog", {menu, Plain("Prefab/PVPDialog")}},
      {"Prefab/PVPHelpDialog", {menu, Plain("Prefab/PVPHelpDialog")}},
      {"Prefab/PigBankDialog",
       {menu, [] { SceneMgr::AddNode<PigBankDialog>("Prefab/PigBankDialog").Show({}); }}},
      {"Prefab/RankingListDialog", {menu, Plain("Prefab/RankingListDialog"), 1.5, {"Pages/Week"}}},
      {"Prefab/RateUsDialog",
       {menu, [] { SceneMgr::AddNode<RateUsDialog>("Prefab/RateUsDialog").Show({}); }}},
      {"Prefab/RemoveAdsDialog", {menu, Plain("Prefab/RemoveAdsDialog")}},
      {"Prefab/SetNameDialog",
       {menu, [] { SceneMgr::AddNode<SetNameDialog>("Prefab/SetNameDialog").Show(); }}},
      {"Prefab/SettingDialog", {menu, Plain("Prefab/SettingDialog"), 1.5, {"Language/Expand"}}},
      {"Prefab/SiginRewardDialog",
       {menu,
        [] {
          // Three rewards, divided by commas, so that the dialog lays out a row and not a single
          // item. The empty callback lets nothing follow when it closes.
          Global::CreateRewardDialog("0|200,2|2,1|1", "", {}, REWARD_PLACE::None, RewardType::None);
        }}},
      {"Prefab/SignInDialog",
       {menu, [] { SceneMgr::AddNode<SignInDialog>("Prefab/SignInDialog").Show(); }}},
      {"Prefab/StoreDialog",
       {menu,
        [] { SceneMgr::AddNode<StoreDialog>("Prefab/StoreDialog").Show("Icon"); },
        1.5,
        {"Tabs/Items"}}},
      {"Prefab/SubscriptionDialog",
       {menu,
        [] { SceneMgr::AddNode<SubscriptionDialog>("Prefab/SubscriptionDialog").Show("Shop"); }}},
      {"Prefab/TaskDialog",
       {menu, [] { SceneMgr::AddNode<ExternalTask::TaskDialog>("Prefab/TaskDialog").Show({}); }}},
      {"Prefab/ThemeAndBgDialog",
       {menu,
        [] {
          SceneMgr::AddNode<ThemeAndBg::ThemeAndBgDialog>("Prefab/ThemeAndBgDialog").Show(true, {});
        }}},
      {"Prefab/TipDialog", {menu, [] { Global::CreateTipDialog("SetNameNote", true); }}},
      {"Prefab/TooltipDialog", {menu, [] { TooltipDialog::create("SetNameNote"); }}},
      {"Prefab/TurntableDialog",
       {menu, [] { SceneMgr::AddNode<TurntableDialog>("Prefab/TurntableDialog").Show({}); }}},
      {"Prefab/UnlockPartyDialog",
       {menu, [] { SceneMgr::AddNode<UnlockPartyDialog>("Prefab/UnlockPartyDialog").Show({}); }}},
      {"Prefab/UpgradeBattleTokenDialog",
       {menu,
        [] {
          SceneMgr::AddNode<UpgradeBattleTokenDialog>("Prefab/UpgradeBattleTokenDialog").Show();
        }}},
      {"Prefab/UserDetailInfoDialog",
       {menu, [] { SceneMgr::AddSceneNode<Component>("Prefab/UserDetailInfoDialog"); }}},
      {"Prefab/WaitingDialog", {menu, [] { SceneMgr::OpenWaiting(0, 0); }}},

      // Over a level of the road.
      {"Prefab/Activity/WinningStreak/ActivityHintDialog",
       {board,
        [] {
          // The callback is spelled out as an Action<bool> that drops the answer: the hint is here
          // to be looked at, and nothing should follow from a choice.
          SceneMgr::AddTopNode<TipDialog>("Prefab/Activity/WinningStreak/ActivityHintDialog")
              .Show(Action<bool>([](bool) {}));
        }}},
      {"Prefab/ChallengeDialog",
       {board,
        [] { SceneMgr::AddNode<Challenge::ChallengeDialog>("Prefab/ChallengeDialog").Show({}); }}},
      {"Prefab/BuyDirectPurchasingDialog",
       {board,
        [] {
          SceneMgr::AddNode<BuyDirectPurchasingDialog>("Prefab/BuyDirectPurchasingDialog")
              .Show(PropID::Hint);
        }}},
      {"Prefab/BuyPropDialog",
       {board,
        [] {
          SceneMgr::AddNode<BuyPropDialog>("Prefab/BuyPropDialog").Show(PropID::Hint, "Stores");
        }}},
      // The shipped settings leave the free-gold strip off.
      {"Prefab/BuyPropDialog with free gold",
       {board,
        [] {
          // std::exchange turns the strip on and hands back the old value in one step, so that it
          // can be restored whatever it was.
          const bool shipped = std::exchange(cf_const::isOpenBuyPropFreeGold, true);
          // The strip is decided while Show runs, since the switch is back at its old value right
          // after it. A dialog that read the switch later would open without the strip.
          SceneMgr::AddNode<BuyPropDialog>("Prefab/BuyPropDialog").Show(PropID::Hint, "Stores");
          // Put back for the dialogs that follow in the same game, which are to be seen with the
          // shipped settings.
          cf_const::isOpenBuyPropFreeGold = shipped;
        }}},
      {"Prefab/LostDialog",
       {board,
        [] {
          // Opened with one kind of loss, while the revive dialog below gets another, so that the
          // two kinds are each seen in a run.
          SceneMgr::AddNode<GameResult::LostDialog>("Prefab/LostDialog").Show(LostType::TimeOut);
        }}},
      {"Prefab/PauseDialog",
       {board, [] { SceneMgr::AddNode<PauseDialog>("Prefab/PauseDialog").Show(); }}},
      {"Prefab/ResurgenceDialog",
       {board,
        [] {
          SceneMgr::AddNode<GameResult::ResurgenceDialog>("Prefab/ResurgenceDialog")
              .Show(LostType::BoomBlasts);
        }}},
      {"Prefab/SettlementFailDialog",
       {board,
        [] {
          // The callback is empty, so the banner ends without the lost dialog that would follow it
          // in play and get mixed up with the next dialog's check.
          SceneMgr::AddNode<SettlementDialog>("Prefab/SettlementFailDialog").ShowFail(1.5, {});
        }}},
      {"Prefab/SettlementSuccDialog",
       {board,
        [] {
          // As with the fail banner, the empty callback keeps the win dialog from following.
          SceneMgr::AddNode<SettlementDialog>("Prefab/SettlementSuccDialog").ShowSucc(1.5, {});
        }}},
      {"Prefab/WinNorDialog",
       {board,
        [] {
          // The announcements that a first win past their levels opens over it have been seen.
          DB::User->SetUnlockHeadDialog(true);
          // This flag and the one after it must be set before Show, because an announcement not
          // yet made opens over the win and would be checked in its place.
          Global::pChallenge->SetDialog(true);
          Global::pParkMgr->SetDialog(true);
          // The entry settles for 4 seconds, because the reward strip plays first and the buttons
          // and any banner come up after it. Checked sooner, their texts would be missed.
          SceneMgr::AddNode<GameResult::WinNorDialog>("Prefab/WinNorDialog").Show();
        },
        4}},

      // Over an adventure level.
      {"Prefab/Adventure/FailureDialog",
       {"_ScenePrefab/AdventureGameScene",
        [] {
          // No Show follows, here or for the victory: both set themselves up as they are created,
          // but open through AddTopNode, so Plain does not fit them.
          SceneMgr::AddTopNode<Adventure::AdventureFailureDialog>("Prefab/Adventure/FailureDialog");
        }}},
      {"Prefab/Adventure/VictoryDialog",
       {"_ScenePrefab/AdventureGameScene",
        [] {
          SceneMgr::AddTopNode<Adventure::AdventureVictoryDialog>("Prefab/Adventure/VictoryDialog");
        }}},

      // Over the challenge map and its levels, and the race.
      {"Prefab/EnterHellChallengeDialog",
       {"_ScenePrefab/ChallengeScene",
        [] {
          SceneMgr::AddNode<Challenge::EnterHellChallengeDialog>("Prefab/EnterHellChallengeDialog")
              .Show();
        }}},
      {"Prefab/WinChallengeDialog",
       {"_ScenePrefab/ChallengeGameScene",
        [] {
          // The strip plays before the buttons here too, hence the same 4 seconds as for the win
          // on the road.
          SceneMgr::AddNode<GameResult::WinChallengeDialog>("Prefab/WinChallengeDialog").Show();
        },
        4}},
      {"Prefab/PVPWinDialog",
       {"_ScenePrefab/PVPGameScene",
        [] { SceneMgr::AddNode<PVPResultDialog>("Prefab/PVPWinDialog").WinGame(); }}},
      {"Prefab/PVPFailDialog",
       {"_ScenePrefab/PVPGameScene",
        [] { SceneMgr::AddNode<PVPResultDialog>("Prefab/PVPFailDialog").LoseGame(20); }}},

      // Over the chapter map.
      {"Prefab/BgTipDialog",
       {map, [] { SceneMgr::AddNode<ThemeAndBg::BgTipDialog>("Prefab/BgTipDialog").Show(2, {}); }}},
      {"Prefab/LevelSelectDialog",
       {map,
        [] {
          // Lists the first chapter's levels. The lookup with at() throws if no chapters are
          // loaded, so a missing star map table fails here and not inside the dialog.
          SceneMgr::AddNode<StarMap::LevelSelectDialog>("Prefab/LevelSelectDialog")
              .Init(Global::pStarMapMgr->cfgs.at(0));
        }}},

      // In the park and its games.
      {"Prefab/ParkGameEntryDialog",
       {park, [] { Global::pParkMgr->OpenEntryDialog(AmusementParkType::MatchTile); }}},
      {"Prefab/QuitGameDialog",
       {wood, [] { Global::pParkMgr->QuitGame(AmusementParkType::WoodBlock, {}); }}},
      {"Prefab/ParkGameRewardDialog",
       {wood,
        [] {
          // The callback is empty, so the game under the reward stays as it is and the next dialog
          // can open over the same board.
          SceneMgr::AddNode<ParkGameResultControl>("Prefab/ParkGameRewardDialog")
              .Init(180, AmusementParkType::WoodBlock, {}, true);
        }}},
      {"Prefab/ReviveWoodBlockDialog",
       {wood,
        [] {
          SceneMgr::AddNode<GameWoodBlock::ReviveWoodBlockDialog>("Prefab/ReviveWoodBlockDialog")
              .Show();
        }}},
      {"Prefab/SettlementWoodBlockDialog",
       {wood,
        [] {
          SceneMgr::AddNode<GameWoodBlock::SettlementWoodBlockDialog>(
              "Prefab/SettlementWoodBlockDialog")
              .Show(180, false);
        }}},
  };
  return dialogs;
}

// The templates that no opener covers, with the reason. The check walks the resource folder and
// wants each template in exactly one of the three tables, so a new part needs an entry here, and a
// deleted one has to leave, or the check reports it as gone.
const std::map<std::string, std::string>& Pieces() {
  // The check reads the keys and leaves the reasons to people. It also builds each piece and fails
  // if its root carries a DialogBase, so a real dialog can't be parked here to escape being
  // opened. ProductDisplayDialog passes in spite of its name, as long as it is a plain bubble.
  static const std::map<std::string, std::string> pieces{
      {"_ScenePrefab/EmptyScene", "a blank screen for tests"},
      {"Prefab/Adventure/Prefab/Arrow", "a decoration of the adventure board"},
      {"Prefab/Adventure/Prefab/Butterfly", "a decoration of the adventure board"},
      {"Prefab/Adventure/Prefab/Chick", "a decoration of the adventure board"},
      {"Prefab/Adventure/Prefab/Home", "a decoration of the adventure board"},
      {"Prefab/BgItem", "a cell of the background chooser"},
      {"Prefab/ChallengeLvItem", "a level node of the challenge maps"},
      {"Prefab/ChallengeMapChest", "the chest at the end of a challenge map"},
      {"Prefab/Dialogs/ProductDisplayDialog", "a bubble inside the remove-ads dialog"},
      {"Prefab/FreeGold", "a button of the lost and prop dialogs"},
      {"Prefab/Gift/ButtonsBox", "the menu's column of offer buttons"},
      {"Prefab/HeadShow", "the avatar picture inside other templates"},
      {"Prefab/LevelSelectRow", "a row of the level chooser"},
      {"Prefab/RankingCell", "a row of the leaderboard"},
      {"Prefab/ResultStrip", "the reward strip of the result dialogs"},
      {"Prefab/StreakBanner", "the winning streak's banner on the win dialogs"},
      {"Prefab/StreakChest", "a chest on the winning streak's bar"},
      {"Prefab/TaskItem", "a row of the task list"},
      {"Prefab/Tutorials", "the tutorial player that screens lay over themselves"},
      {"Prefab/ThemeItem", "a cell of the theme list"},
      {"Prefab/ThemeList", "the theme list, which no screen shows"},
      {"Prefab/WinBanner", "a banner of the win dialogs that leads into another mode"},
      {"Prefab/WinRanking", "the ranking strip of the win dialogs"},
  };
  return pieces;
}

}  // namespace ScreenOpenings
