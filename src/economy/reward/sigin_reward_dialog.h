#pragma once

#include "economy/reward/reward_rows.h"
#include "economy/reward/reward_type.h"
#include "framework/dialogs/dialog_base.h"
#include "services/adverts/placements.h"

class RewardItem;
namespace engine {
class Group;
class Layout;
}  // namespace engine

/// The common reward dialog. The rewards are in the wallet before it opens: claiming only counts
/// the wallet's labels up, so nothing is lost when the game ends while it shows.
class SiginRewardDialog final : public DialogBase {
 public:
  /// The skin of the chest of the next Show.
  void SetChestSkin(const std::string& skinName) { sSkin = skinName; }
  /// `iNums` holds each row's wallet count before its grant. With a placement the player may
  /// watch an advert there to be given the wallet's rows a second time.
  void Show(RewardType type, std::vector<int> iNums, std::vector<RewardRow> rows,
            REWARD_PLACE place, bool isShowExeAdIcon, const std::string& s_sign);

  /// Runs once the dialog has closed.
  Action<> cback;

 protected:
  void OnCreate() override;

 private:
  friend Reflection;

  void _itemCtl(bool withChest);
  void FitPanelToLines();
  void _openChest();
  void _ordinary(MButton& btn);
  void _ad(MButton& btn);
  void SetButtons(bool interactable);
  void _receive(bool isAd);
  void _close();

  Ref<MButton> adBtn;
  Ref<MButton> receiveBtn;
  Ref<MButton> smallReceiveBtn;
  std::vector<Ref<RewardItem>> items1;
  std::vector<Ref<RewardItem>> items2;
  Ref<Node> emptyTar;
  Ref<Node> itemsTar;
  Ref<Layout> item1HL;
  Ref<Layout> item2HL;
  Ref<Layout> itemVL;
  Ref<Group> btnGroup;
  Ref<Group> itemsGroup;
  Ref<Node> chestParentTran;
  /// Stands where the chest would, for rewards that come out of none.
  Ref<Node> plainPicture;

  std::vector<RewardRow> rews;
  std::vector<int> nums;
  RewardType kType = RewardType::None;
  REWARD_PLACE kPlace{};
  std::string sSkin;
  std::string sSign;
  Ref<Animator> chest;
  Tween seq;
};
