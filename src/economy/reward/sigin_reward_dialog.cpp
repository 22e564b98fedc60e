/*
 * Grants a reward, then presents it in a dialog that may open a chest first.
 * Global::CreateRewardDialog parses and grants the rows, then passes them to Show with the wallet
 * counts from before the grant. Show fills the cells and either opens at once or plays the chest
 * sequence. Both claim paths meet in _receive, which adds a second grant after a watched advert,
 * updates the wallet's labels and closes. The two lists rews and nums must stay aligned
 * throughout, because _receive reads them by one index.
 */
#include "economy/reward/sigin_reward_dialog.h"

#include <array>

#include "data/config/const_tables.h"
#include "data/wallet/prop_mng.h"
#include "economy/reward/reward_item.h"
#include "economy/store/stores_mgr.h"
#include "economy/subscription/subscription_mgr.h"
#include "engine/motion/animator.h"
#include "engine/scene/group.h"
#include "engine/scene/register.h"
#include "engine/scene/template.h"
#include "engine/widgets/layout.h"
#include "framework/audio/audio_mgr.h"
#include "framework/buttons/m_button.h"
#include "framework/events/dispatcher_mgr.h"
#include "framework/global.h"
#include "framework/loading/load_mgr.h"
#include "framework/scenes/scene_mgr.h"
#include "framework/util/m_math.h"

namespace {

bool OverBoard() { return SceneMgr::sCurSceneName.ends_with("GameScene"); }

}  // namespace

void SiginRewardDialog::OnCreate() {
  DialogBase::OnCreate();
  receiveBtn->onClick.Add(Owned(&SiginRewardDialog::_ordinary));
  smallReceiveBtn->onClick.Add(Owned(&SiginRewardDialog::_ordinary));
  adBtn->onClick.Add(Owned(&SiginRewardDialog::_ad));
}

// Meant for one call per dialog: rows are added to rews and nums, which nothing here empties.
void SiginRewardDialog::Show(RewardType type, std::vector<int> iNums, std::vector<RewardRow> rows,
                             REWARD_PLACE place, bool isShowExeAdIcon, const std::string& s_sign) {
  kType = type;
  kPlace = place;
  // With an offer the player sees the advert button and the small claim button; without one, just
  // the plain claim button.
  const bool offer = place != REWARD_PLACE::None;
  adBtn->node().SetActive(offer);
  smallReceiveBtn->node().SetActive(offer);
  receiveBtn->node().SetActive(!offer);
  sSign = s_sign;
  if (OverBoard()) DispatcherMgr::Emit("PauseGame", true);
  const bool adFree = Global::pStores->ExeAd();
  for (size_t i = 0; i < rows.size(); ++i) {
    // A skipped row loses its entry of iNums as well, so rews and nums keep matching by index.
    if (rows[i].id == PropID::ExeAd && !isShowExeAdIcon && adFree) continue;
    rews.push_back(rows[i]);
    nums.push_back(i < iNums.size() ? iNums[i] : 0);
  }

  bool withChest = false;
  if (type != RewardType::None) {
    // The enumerator's name is part of the path: Star looks for "Chests/StarChest". A type without
    // such a template is logged and shown without a chest.
    const std::string path = "Chests/" + EnumName(type) + "Chest";
    if (HasTemplate(path)) {
      Node* made = LoadMgr::LoadRes(path, chestParentTran);
      chest = made ? made->Get<Animator>() : nullptr;
      if (chest && !sSkin.empty()) chest->SetSkin(sSkin);
      // Stays false too when the template loads but carries no Animator, so _openChest can use
      // chest without a test.
      withChest = chest.IsSet();
    } else {
      Log::Error("No chest " + path);
    }
  }
  _itemCtl(type != RewardType::None);
  if (plainPicture) plainPicture->SetActive(!withChest);
  if (!withChest) {
    itemsTar->SetLocalPosition({0, 215});
    return Open();
  }
  _openChest();
}

void SiginRewardDialog::_itemCtl(bool chestType) {
  const int n = static_cast<int>(rews.size());
  const int c = static_cast<int>(items1.size());
  const bool twoLines = n > c;
  item2HL->node().SetActive(twoLines);
  emptyTar->SetSize({495, twoLines && chestType ? 220.0f : 151.0f});
  // Five or six rewards look best as two even lines.
  const bool evenLines = n == 5 || n == 6;
  // With four cells in the first line, five rewards split 3 and 2, six split 3 and 3, and seven go
  // back to a full line, 4 and 3.
  const int first = evenLines ? c - 1 : std::min(n, c);
  for (int i = 0; i < c; ++i) {
    items1[i]->node().SetActive(i < first);
    if (i < first) items1[i]->Init(rews[i].id, rews[i].count, rews[i].isVipReward);
  }
  for (int i = 0; i < static_cast<int>(items2.size()); ++i) {
    const int row = first + i;
    items2[i]->node().SetActive(row < n);
    if (row < n) items2[i]->Init(rews[row].id, rews[row].count, rews[row].isVipReward);
  }
  itemVL->spacing = {0, 14};
  // The shorter even lines get wider gaps. _openChest reads this spacing back as the end value of
  // its animation.
  item1HL->spacing = item2HL->spacing = {evenLines ? 78.0f : 32.0f, 0};
}

void SiginRewardDialog::_openChest() {
  ShowMask();
  // Unclickable as well as invisible, so that a tap cannot claim before the rewards have come out.
  // The end of the sequence below gives both back.
  btnGroup->alpha = 0;
  btnGroup->interactable = false;
  itemsGroup->alpha = 0;
  // Both values come from _itemCtl, which therefore has to run first. The spacing is copied now
  // because the sequence overwrites it from its first step.
  const bool twoLines = item2HL->node().active();
  const float spacing = item1HL->spacing.x;
  itemsTar->SetLocalPosition({0, 100});
  chest->Play("open_1", Animator::Wrap::Hold);
  chest->Queue("open_2", Animator::Wrap::Hold);
  chest->Queue("open_3", Animator::Wrap::Loop);
  // The chest plays alone for 1.7 seconds. Then the items jump out over 0.6 seconds while their
  // spacing grows from negative, where the cells overlap, to its final value. The items fade in
  // within the first 0.1 seconds; the buttons take the full 0.6 and answer only once they are
  // fully visible.
  seq = Tween::Sequence(*this)
            .AppendInterval(1.7)
            .AppendCallback([] { AudioMgr::I().PlaySound("giftOpen"); })
            .Append(Tween::LocalJump(itemsTar, {0, twoLines ? 300.0f : 415.0f}, 250, 1, 0.6))
            .Join(Tween::Value(-150, 14, 0.6, Owned([this](double v) {
              itemVL->spacing = {0, static_cast<float>(v)};
            })))
            .Join(Tween::Value(-100, spacing, 0.6, Owned([this](double v) {
              item1HL->spacing = item2HL->spacing = {static_cast<float>(v), 0};
            })))
            .Join(Tween::Value(0, 1, 0.6,
                               Owned([this](double v) { btnGroup->alpha = static_cast<float>(v); }))
                      .OnComplete(Owned([this] { btnGroup->interactable = true; })))
            .Join(Tween::Value(
                0, 1, 0.1, Owned([this](double v) { itemsGroup->alpha = static_cast<float>(v); })));
}

// The pressed button and the advert button are the only ones Show can leave visible together, so
// locking these two stops a second claim.
void SiginRewardDialog::_ordinary(MButton& btn) {
  btn.SetInteractable(false);
  adBtn->SetInteractable(false);
  _receive(false);
}

void SiginRewardDialog::SetButtons(bool interactable) {
  for (const Ref<MButton>& button : {adBtn, receiveBtn, smallReceiveBtn})
    button->SetInteractable(interactable);
}

void SiginRewardDialog::_ad(MButton&) {
  SetButtons(false);
  Global::ShowRewardedVideo(Owned([this](const std::string& answer) {
                              if (answer == "succ") return _receive(true);
                              // Every answer but "succ" gives the buttons back, so the player can
                              // try again or take the plain claim. After "succ" they stay locked
                              // while the dialog closes.
                              SetButtons(true);
                              // Only a video that never came needs saying so.
                              if (answer == "fail") Global::CreateTipDialog("Language68");
                            }),
                            kPlace);
}

// The first grant is already in the wallet. From 500 of a prop, a row of 100 made 600 before the
// dialog opened; an advert makes it 700 here, and ModifyShow is given the old 500 either way.
void SiginRewardDialog::_receive(bool isAd) {
  AudioMgr::I().PlaySound("getRew");
  for (size_t i = 0; i < rews.size(); ++i) {
    // Frames, avatar parts and backgrounds hold an id in the count, so adding it to the wallet
    // again would be meaningless.
    if (!IsWalletRow(rews[i].id)) continue;
    if (isAd) Global::pProp->Modify(rews[i].id, rews[i].count, false, sSign);
    Global::pProp->ModifyShow(rews[i].id, nums[i]);
  }
  _close();
}

void SiginRewardDialog::_close() {
  // Answers the pause that Show sent in the same kind of scene.
  if (OverBoard()) DispatcherMgr::Emit("PauseGame", false);
  Close(cback);
}

void Global::CreateRewardDialog(const std::string& rew, const std::string& skinName, Action<> cback,
                                REWARD_PLACE place, RewardType rType, const std::string& s_sign) {
  // Without a placement Show makes no offer, so this switch turns off the second grant for every
  // reward that comes through here.
  if (cf_const::isCloseDoubleReward) place = REWARD_PLACE::None;
  try {
    // The same sign goes with the first grant and with the advert's second one. If the caller
    // gives none, the type's name serves, such as "Star".
    const std::string sign = s_sign.empty() ? EnumName(rType) : s_sign;
    std::vector<RewardRow> rows = ParseRewardRows(rew);
    if (rType == RewardType::SignIn &&
        pSubscription->GetReward(SubscriptionRewardType::SignRewardRandomOne) != 0) {
      // A subscriber's sign-in brings one board prop more, marked as the subscription's.
      static constexpr std::array kExtras{PropID::Refresh, PropID::Hint, PropID::Atlas,
                                          PropID::MagicStick};
      // Added before the grant, so the extra is granted, shown and doubled like the other rows.
      rows.push_back({kExtras[MMath::Random(static_cast<int>(kExtras.size()))], 1, true});
    }
    // A text that does not read has thrown by now, before anything was granted.
    std::vector<int> before = GrantRewardRows(*pProp, rows, sign);
    auto& dialog = SceneMgr::AddTopNode<SiginRewardDialog>("Prefab/SiginRewardDialog");
    dialog.cback = cback;
    // The skin has to be set before Show, which applies it while it makes the chest.
    dialog.SetChestSkin(skinName);
    dialog.Show(rType, std::move(before), std::move(rows), place, false, sign);
  } catch (const std::exception& error) {
    // Whatever was granted stays granted; the caller's chain goes on.
    Log::Error(std::string("A reward failed: ") + error.what());
    cback();
  }
}

REGISTER_COMPONENT(SiginRewardDialog, DialogBase, adBtn, receiveBtn, smallReceiveBtn, items1,
                   items2, emptyTar, itemsTar, item1HL, item2HL, itemVL, btnGroup, itemsGroup,
                   chestParentTran, plainPicture);
