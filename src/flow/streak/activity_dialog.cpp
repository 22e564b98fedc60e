/*
 * Shows the winning-streak event and hands out its chests. ActivityDialog::Create builds the
 * dialog, and Init lays out the bar, the chests and the countdown from the current issue's rows
 * and the stored progress. The chests hold no status of their own: they read it from the stored
 * data on each Refresh, so a change to that data must be followed by a Refresh. Taking the rewards
 * updates chests, storage and buttons in turn, while the play button runs the callback that the
 * opener has set.
 */
#include "flow/streak/activity_dialog.h"

#include <algorithm>

#include "data/config/const_tables.h"
#include "data/db.h"
#include "data/models/activity.h"
#include "data/storage.h"
#include "economy/reward/reward_type.h"
#include "economy/store/remove_ads.h"
#include "engine/draw/image.h"
#include "engine/draw/text.h"
#include "engine/scene/register.h"
#include "flow/streak/streak_rules.h"
#include "framework/anim/animation_control.h"
#include "framework/buttons/m_button.h"
#include "framework/dialogs/dialog_show.h"
#include "framework/global.h"
#include "framework/language/language_extend.h"
#include "framework/loading/storage_mgr.h"
#include "framework/scenes/scene_mgr.h"
#include "framework/tweens/tween_mgr.h"
#include "framework/util/helper.h"
#include "services/adverts/placements.h"

namespace Game::Activity::WinningStreak {
namespace {

// The countdown's id, by which Init stops an earlier countdown before it starts its own.
constexpr const char* kTimeId = "ActivityDialog_Time";

ActivityData& Progress() { return DB::Activity->WinningStreakData(); }

}  // namespace

void ActivityChest::Init(int index, const DataCfg& data, Action<ActivityChest&> onTap) {
  _index = index;
  Data = data;
  callback = std::move(onTap);
  ttCondition->text = std::to_string(data.condition);
  // The tap handler reads the callback member when it runs, and an empty callback makes the tap do
  // nothing.
  btnRoot->onClick.Add(Owned([this](MButton&) {
    if (callback) callback(*this);
  }));
  Refresh();
}

void ActivityChest::Refresh() {
  // Only an opened or waiting chest plays an animation here. The plate has two states, so waiting
  // and opened chests share the second sprite, and a sprite list that is too short leaves the
  // image as it is.
  const RewardStatus status = Progress().GetRewardStatus(_index);
  if (status == RewardStatus::Complete) pSkeleton->Play("open", true, {});
  if (status == RewardStatus::Receive) pSkeleton->Play("idle_1", true, {});
  const size_t plate = status == RewardStatus::None ? 0 : 1;
  if (plate < spBg.size()) imgBg->sprite = spBg[plate];
}

ActivityDialog* ActivityDialog::Create() {
  if (ActivityMgr::I().CurDataCfg().empty()) return nullptr;
  auto& dialog =
      SceneMgr::AddTopNode<ActivityDialog>("Prefab/Activity/WinningStreak/ActivityDialog");
  dialog.Init();
  // Opening the dialog by any route uses up the pending pop-up; CreateIssue raises the flag again
  // for the next issue.
  if (DB::Activity->WinningStreakDialog()) DB::Activity->SetWinningStreakDialog(false);
  return &dialog;
}

// Below the unlock level nothing happens. A running issue opens the dialog only if its pop-up is
// still pending or a chest waits, while an issue that is over goes on in any case.
bool ActivityDialog::CheckActivityReward(Action<> next) {
  ActivityMgr& mgr = ActivityMgr::I();
  if (Storage::MaxLevel() < activity_const::winningStreakUnlockLv) return false;
  const bool over = mgr.IsActivityOver();
  if (!over &&
      !(mgr.IsActivityEnable() && (DB::Activity->WinningStreakDialog() || mgr.IsHasReward())))
    return false;
  const bool opened = OpenForNextLevel(std::move(next));
  // This comes after the dialog is built, because moving on resets the streak and the statuses
  // that the dialog shows. It also lets the new issue's pop-up flag stay raised, since Create has
  // already cleared the old one.
  if (over && !mgr.IsHasReward()) mgr.CheckIssue();
  return over || opened;
}

bool ActivityDialog::OpenForNextLevel(Action<> next) {
  ActivityDialog* dialog = Create();
  if (dialog) dialog->SetBtnPlay("Language4", std::move(next));
  return dialog != nullptr;
}

void ActivityDialog::OnCreate() { _pDialog = node().Get<DialogShow>(); }

void ActivityDialog::Init() {
  const std::vector<DataCfg>& rows = ActivityMgr::I().CurDataCfg();
  const ActivityData& data = Progress();
  // The last row's condition is the full length of the bar, so the rows are expected in rising
  // order. The lower limit of 1 keeps the divisions below from dividing by zero.
  const float last = rows.empty() ? 1.0f : static_cast<float>(std::max(rows.back().condition, 1));
  imgProgress->fillAmount = std::clamp(static_cast<float>(data.cur) / last, 0.0f, 1.0f);
  const float width = imgProgress->node().size().x;
  for (int i = static_cast<int>(std::min(rows.size(), pChest.size())) - 1; i >= 0; --i) {
    ActivityChest& chest = *pChest[i];
    // With a last condition of 10 and a bar 600 wide, the chest for 3 wins stands at 180, and a
    // streak of 5 fills half the bar.
    chest.node().anchoredPosition.x = width * (static_cast<float>(rows[i].condition) / last);
    chest.Init(i, rows[i], Owned(&ActivityDialog::ClickBtnProductDisplay));
  }
  // The prefab may hold more chests than the issue has rows; the spare ones are hidden.
  for (size_t i = rows.size(); i < pChest.size(); ++i) pChest[i]->node().SetActive(false);
  LanguageExtend::SetLBy(ttMax, {data.max});
  // The marker is clamped because the best streak can go on growing past the last chest.
  tfMax->anchoredPosition.x = width * std::clamp(static_cast<float>(data.max) / last, 0.0f, 1.0f);
  RefreshBtn();

  // Counts to the end of the stored issue. Once that has passed, the timer is hidden and no
  // countdown starts.
  const int left =
      SecondsUntil(MDateTime::Parse(DB::Activity->WinningStreakIssue().endTime), DateTime::Now());
  objTime->SetActive(left > 0);
  if (left <= 0) return;
  Tween::KillId(kTimeId);
  ttTime->text = Util::Helper::FormatTimer(left, "hh:mm:ss", true);
  // The span in seconds is also the duration, and linear easing keeps the shown time in step with
  // the clock.
  TweenMgr::NumberTo(left, left, 0, Owned([this](int seconds) {
                       ttTime->text = Util::Helper::FormatTimer(seconds, "hh:mm:ss", true);
                     }))
      .SetEase(Ease::Linear)
      .SetId(kTimeId)
      .OnComplete(Owned([this] { objTime->SetActive(false); }));
}

void ActivityDialog::RefreshBtn() {
  ActivityMgr& mgr = ActivityMgr::I();
  // The two buttons exclude each other: while a chest waits, the player can take rewards but not
  // start a level from here.
  btnReceive->node().SetActive(mgr.IsHasReward());
  btnPlay->node().SetActive(!btnReceive->node().active());
  if (mgr.IsActivityOver()) {
    // When the issue is over, play is disabled even if it is the visible button, and the text is
    // the same with or without a waiting chest.
    btnPlay->SetInteractable(false);
    LanguageExtend::SetLKey(ttDescribe, "Language276");
    return;
  }
  LanguageExtend::SetLKey(ttDescribe, btnPlay->node().active() ? "Language286" : "Language283");
}

void ActivityDialog::SetBtnPlay(const std::string& /*msg*/, Action<> callback) {
  funPlayCallback = std::move(callback);
}

void ActivityDialog::ClickBtnStartGame(MButton& btn) {
  // Disabled before closing, so a second tap cannot close the dialog and run the callback twice.
  btn.SetInteractable(false);
  _pDialog->Close(funPlayCallback);
}

void ActivityDialog::ClickBtnReceive(MButton&) {
  ActivityData& data = Progress();
  const Taken taken = TakeWaiting(ActivityMgr::I().CurDataCfg(), data.rewardStatus);
  // A negative index means that no chest was waiting, so nothing is saved and no reward dialog
  // opens.
  if (taken.last < 0) return;
  for (const Ref<ActivityChest>& chest : pChest) chest->Refresh();
  DB::Activity->SaveWinningStreakData();
  // The reward type follows the highest chest taken, with everything from the fourth on sharing
  // one type: index 1 gives WinningStreak1 + 1, and index 5 gives WinningStreak1 + 3.
  const auto type = static_cast<RewardType>(static_cast<int>(RewardType::WinningStreak1) +
                                            std::min(taken.last, 3));
  Global::CreateRewardDialog(
      taken.reward, "", [] { ActivityMgr::I().CheckIssue(); }, REWARD_PLACE::None, type, "");
  RefreshBtn();
}

void ActivityDialog::ClickBtnHelp(MButton&) {
  SceneMgr::AddTopNode<DialogShow>("Prefab/Activity/WinningStreak/ActivityHelpDialog");
}

void ActivityDialog::ClickBtnProductDisplay(ActivityChest& chest) {
  // The display is placed under the dialog's root when there is one, so the chest's world position
  // is converted into that node's space.
  Node& root = _pDialog->tfRoot ? *_pDialog->tfRoot : node();
  ProductDisplayMono::Create(chest.Data.reward, root, root.ToLocal(chest.node().worldPosition()));
}

}  // namespace Game::Activity::WinningStreak

using Game::Activity::WinningStreak::ActivityChest;
using Game::Activity::WinningStreak::ActivityDialog;
REGISTER_COMPONENT(ActivityChest, Component, pSkeleton, btnRoot, ttCondition, imgBg, spBg);
REGISTER_COMPONENT(ActivityDialog, Component, objTime, ttTime, ttMax, ttBtnPlay, ttDescribe, tfMax,
                   btnReceive, btnPlay, imgProgress, pChest, ClickBtnStartGame, ClickBtnReceive,
                   ClickBtnHelp);
