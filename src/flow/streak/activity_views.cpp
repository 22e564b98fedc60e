/*
 * Puts the winning-streak event on other screens: an entry button, a notice before the start and a
 * progress banner. The button works out its state from the clock in Refresh and calls Refresh
 * again when its countdown ends, so it moves from waiting to running to hidden by itself. Taps and
 * EntryPopUp choose between the notice and the main dialog through ActivityMgr. The views only
 * read the stored issue and streak.
 */
#include "flow/streak/activity_views.h"

#include <algorithm>

#include "data/config/const_tables.h"
#include "data/db.h"
#include "data/models/activity.h"
#include "data/storage.h"
#include "engine/draw/image.h"
#include "engine/draw/text.h"
#include "engine/scene/register.h"
#include "flow/streak/activity_dialog.h"
#include "flow/streak/streak_rules.h"
#include "framework/buttons/m_button.h"
#include "framework/dialogs/dialog_show.h"
#include "framework/global.h"
#include "framework/tweens/tween_mgr.h"
#include "framework/util/helper.h"

namespace Game::Activity::WinningStreak {
namespace {

constexpr const char* kButtonTimeId = "ActivityBtnSet_Time";
constexpr const char* kNoticeTimeId = "ActivityNoticeDialog_Time";

const ActivityIssue& Issue() { return DB::Activity->WinningStreakIssue(); }

std::string Clock(int seconds) { return Util::Helper::FormatTimer(seconds, "hh:mm:ss", true); }

/// Counts `seconds` down to 0, one whole second at a time.
Tween Countdown(int seconds, Action<int> show) {
  // The same number serves as duration and starting value, which with linear easing gives one step
  // per second.
  return TweenMgr::NumberTo(seconds, seconds, 0, std::move(show)).SetEase(Ease::Linear);
}

}  // namespace

void ActivityBtnSet::OnCreate() {
  if (MButton* button = node().Get<MButton>())
    button->onClick.Add(Owned(&ActivityBtnSet::ClickBtn));
  Refresh();
}

void ActivityBtnSet::Refresh() {
  const DateTime now = DateTime::Now();
  const ActivityIssue& issue = Issue();
  // Shown only to players who have reached the unlock level, on the day the issue ends and until
  // that end, so the button also appears in the hours before the start.
  const bool shown = Storage::MaxLevel() >= activity_const::winningStreakUnlockLv &&
                     now.Day() == issue.EndTime.Day() && now < issue.EndTime;
  node().SetActive(shown);
  if (!shown) return;
  const bool before = now < issue.StartTime;
  ttWord->SetActive(before);
  tfTime->SetActive(!before);
  // Refresh can run again while a countdown is active; the old one is stopped so that two never
  // write to the same text.
  Tween::KillId(kButtonTimeId);
  // Before the start the countdown shows no time and serves only to call Refresh at the start;
  // after it, the time left is shown.
  const int left = SecondsUntil(before ? issue.StartTime : issue.EndTime, now);
  if (left <= 0) return;
  if (!before) ttTime->text = Clock(left);
  Countdown(left, Owned([this, before](int seconds) {
              if (!before) ttTime->text = Clock(seconds);
            }))
      .SetId(kButtonTimeId)
      .OnComplete(Owned(&ActivityBtnSet::Refresh));
}

void ActivityBtnSet::ClickBtn(MButton&) {
  // Before today's start a tap brings the notice, at any other time the event dialog.
  if (ActivityMgr::I().IsActivityNotice())
    ActivityMgr::I().CreateNoticeDialog();
  else
    OpenActivityDialog();
}

bool ActivityBtnSet::OpenActivityDialog() {
  ActivityDialog* dialog = ActivityDialog::Create();
  // Set after Create, since the play button reads the callback only when it is pressed. From here
  // it leads to a level, with "MainScene" as the origin.
  if (dialog) dialog->funPlayCallback = [] { Global::GoGameLevel("MainScene"); };
  return dialog != nullptr;
}

// Opens at most one pop-up and returns whether one opened. The notice comes first, while its flag
// is still raised.
bool ActivityBtnSet::EntryPopUp() {
  ActivityMgr& mgr = ActivityMgr::I();
  if (DB::Activity->WinningStreakNotice() && mgr.IsActivityNotice()) {
    mgr.CreateNoticeDialog();
    return true;
  }
  const bool enabled = mgr.IsActivityEnable();
  // Chests left waiting when the issue is not running bring up the dialog on each call until they
  // are taken; a running issue does so only while its flag is raised, and Create clears that.
  if ((!enabled && mgr.IsHasReward()) || (DB::Activity->WinningStreakDialog() && enabled))
    return OpenActivityDialog();
  return false;
}

void ActivityNoticeDialog::OnCreate() { _pDialog = node().Get<DialogShow>(); }

void ActivityNoticeDialog::OnStart() {
  const int left = SecondsUntil(Issue().StartTime, DateTime::Now());
  // The start has already passed, so there is nothing to announce and the node is removed before a
  // countdown begins.
  if (left < 0) {
    node().Destroy();
    return;
  }
  ttTime->text = Clock(left);
  Countdown(left, Owned([this](int seconds) { ttTime->text = Clock(seconds); }))
      .SetId(kNoticeTimeId)
      .OnComplete(Owned([this] { _pDialog->Close(); }));
}

void ActivityBannerSet::OnStart() {
  const ActivityData& data = DB::Activity->WinningStreakData();
  const int target = BannerTarget(ActivityMgr::I().CurDataCfg(), data);
  ttValue->text = std::to_string(data.cur) + "/" + std::to_string(target);
  // A streak of 2 with a target of 5 reads "2/5" and fills 0.4 of the bar. A target of 0 leaves
  // the bar empty instead of dividing by zero, and a streak past the target stops at full.
  imgProgress->fillAmount =
      target > 0 ? std::clamp(static_cast<float>(data.cur) / static_cast<float>(target), 0.f, 1.f)
                 : 0.f;
}

}  // namespace Game::Activity::WinningStreak

using Game::Activity::WinningStreak::ActivityBannerSet;
using Game::Activity::WinningStreak::ActivityBtnSet;
using Game::Activity::WinningStreak::ActivityNoticeDialog;
REGISTER_COMPONENT(ActivityBtnSet, Component, ttWord, ttTime, tfTime);
REGISTER_COMPONENT(ActivityNoticeDialog, Component, ttTime);
REGISTER_COMPONENT(ActivityBannerSet, Component, ttValue, imgProgress);
