/*
 * Shows the online and the local copy of a profile as two cards and hands the player's choice back
 * to the caller. Open creates the dialog, fills it through Init and then attaches the two
 * callbacks. A press on a card only records and marks it; the confirm button closes the dialog and
 * reports the choice. Selection value 0 means online, 1 means local, and a negative value means
 * nothing is chosen yet.
 */
#include "economy/profile/init_user_info_comparison_set.h"

#include "data/db.h"
#include "data/models/account.h"
#include "data/models/backpack.h"
#include "data/models/star_map.h"
#include "data/models/user.h"
#include "data/sign_in/db_mgr.h"
#include "data/wallet/prop_id.h"
#include "economy/avatars/head_show.h"
#include "engine/draw/image.h"
#include "engine/draw/text.h"
#include "engine/scene/register.h"
#include "framework/buttons/m_button.h"
#include "framework/dialogs/dialog_show.h"
#include "framework/global.h"
#include "framework/language/language_extend.h"
#include "framework/scenes/scene_mgr.h"

namespace {

int Count(const DataCenter::Backpack& backpack, PropID id) {
  // Reading only: the model offers its map without a const face.
  auto& props = const_cast<DataCenter::Backpack&>(backpack).Prop();
  const int* count = props.Find(EnumName(id));
  // A prop that the backpack has no entry for counts as 0, so an old or new profile still fills
  // its card.
  return count ? *count : 0;
}

void SetText(Node& card, const char* path, const std::string& text) {
  card.At(path).Require<Text>().text = text;
}

}  // namespace

void InitUserInfoComparisonSet::Open(const DataCenter::Neighbours::Sides& sides,
                                     Action<bool> choose, Action<> dismissed) {
  auto& dialog =
      SceneMgr::AddTopNode<InitUserInfoComparisonSet>("Prefab/LoginComparisonDialog", false);
  // Init takes the online copy first, so "their" side must lead; swapping the groups would show
  // each copy under the other's heading and reverse the player's choice.
  dialog.Init(sides.theirUser, sides.theirStarMap, sides.theirBackpack, sides.ownUser,
              sides.ownStarMap, sides.ownBackpack);
  dialog.callback = std::move(choose);
  // Dismissal has a callback of its own, so a caller can tell it from choosing the local copy,
  // which arrives as false.
  dialog.pDialog->FunCloseCallback = std::move(dismissed);
}

void InitUserInfoComparisonSet::OnCreate() {
  tfOnlineSel->SetActive(false);
  tfLocalSel->SetActive(false);
}

// Follows the selection instead of simply disabling, so a choice already made would keep the
// button usable.
void InitUserInfoComparisonSet::OnStart() { btnSure->SetInteractable(nSelected >= 0); }

void InitUserInfoComparisonSet::Init(const DataCenter::User& online_user,
                                     const DataCenter::StarMap& online_starmap,
                                     const DataCenter::Backpack& online_backpack,
                                     const DataCenter::User& local_user,
                                     const DataCenter::StarMap& local_starmap,
                                     const DataCenter::Backpack& local_backpack) {
  Image& title = tfOnline->At("ImageTitle").Require<Image>();
  const int platform = Global::GetPlatformID();
  // The heading's picture is shown only when the provider number has an entry in the list, which
  // keeps the index below within range.
  title.node().SetActive(platform >= 0 && platform < static_cast<int>(spPlatform.size()));
  if (title.node().active()) title.sprite = spPlatform[platform];
  SetUserInfo(*tfOnline, online_user, online_starmap, online_backpack, true);
  SetUserInfo(*tfLocal, local_user, local_starmap, local_backpack, false);
}

void InitUserInfoComparisonSet::SetUserInfo(Node& card, const DataCenter::User& user,
                                            const DataCenter::StarMap& starMap,
                                            const DataCenter::Backpack& backpack, bool online) {
  const int maxlv = user.Maxlv();
  // The level is shown counted from 1, while the star sum further down takes the stored value
  // unchanged.
  LanguageExtend::SetLBy(card.At("TextMaxLv").Require<Text>(), {maxlv + 1});
  std::string name = LanguageExtend::Localized("Guest");
  if (online) {
    const auto& auth = DBMgr::I().pAuth;
    // Each link of the chain is tested before the next is followed; without a sign-in, a user or a
    // display name, the account's own name is used. The local card stays "Guest".
    name = auth && auth->user && auth->user->DisplayName ? *auth->user->DisplayName
                                                         : DB::Account->Name();
  }
  SetText(card, "Head/Name", name);
  // A copy whose player never chose a gender keeps the mascot.
  const int gender = user.Gender();
  // The look is built from the copy passed in, not from the current player, so each card shows its
  // own avatar.
  if (gender == 1 || gender == 2)
    card.At("Look").Require<HeadShow>().SetAvatar(
        {gender, user.HeadFrame(), user.HeadInfos.Get(), {}}, false);
  SetText(card, "StarAndGold/Gold/Text", std::to_string(Count(backpack, PropID::Money)));
  SetText(card, "StarAndGold/Star/Text", std::to_string(starMap.GetSumStar(maxlv)));
  SetText(card, "ImgProp1/Text", std::to_string(Count(backpack, PropID::Atlas)));
  SetText(card, "ImgProp2/Text", std::to_string(Count(backpack, PropID::Refresh)));
  SetText(card, "ImgProp3/Text", std::to_string(Count(backpack, PropID::Hint)));
  SetText(card, "ImgProp6/Text", std::to_string(Count(backpack, PropID::MagicStick)));
}

void InitUserInfoComparisonSet::ClickBtnSel(MButton& btn) {
  nSelected = btn.nTag;
  // Each mark is set from the selection, so picking one card clears the other. The buttons' tags
  // must be 0 and 1 to match.
  tfOnlineSel->SetActive(nSelected == 0);
  tfLocalSel->SetActive(nSelected == 1);
  btnSure->SetInteractable(true);
}

void InitUserInfoComparisonSet::ClickBtnSure(MButton& btn) {
  if (nSelected < 0) return;
  btn.SetInteractable(false);
  // The callback and the choice are copied into the lambda, so reporting the answer does not read
  // this component again. Online is true for selection 0 and false for 1.
  pDialog->Close([call = callback, online = nSelected == 0] { call(online); });
}

REGISTER_COMPONENT(InitUserInfoComparisonSet, Component, pDialog, tfOnline, tfLocal, tfOnlineSel,
                   tfLocalSel, btnSure, spPlatform, ClickBtnSel, ClickBtnSure);
