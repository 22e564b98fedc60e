/*
 * Schedules the reminder rows when the app pauses and cancels them on the frame after it resumes.
 * OnCreate sets up the channel and clears what an earlier run left, then OnStart notes whether a
 * notification opened the app. isSetNotificaiton links the two sides: it is set on pause, tells
 * the resume to look for a tapped notification, and falls again when the cancelling runs. Only the
 * first component does this work; a later copy destroys itself.
 */
#include "services/notifications/notification_message_manager.h"

#include "data/db.h"
#include "data/models/user.h"
#include "engine/motion/routine.h"
#include "engine/scene/register.h"
#include "engine/scene/stage.h"
#include "framework/global.h"
#include "services/analytics/sdk_analytics.h"
#include "services/notifications/notification_cfg.h"
#include "standins/notifications/notification_service.h"

std::vector<NotificationCfg> Global::ltNotifications;

namespace {

using standins::NotificationService;

/// When the row's reminder fires, counted from `now`; none for a date that has passed.
std::optional<standins::PendingNotification> Timed(const NotificationCfg& row, DateTime now,
                                                   standins::PendingNotification notification) {
  // Row 3 is left out even when marked as repeating, and takes the next branch.
  if (row.isRepeat && row.id != 3) {
    // A startTime of 480 means 08:00. Leaving at 07:00 gives today; leaving at 09:00, or exactly
    // at 08:00, gives tomorrow, so the first delivery is always ahead of now.
    DateTime at = now.Date().AddMinutes(row.startTime);
    if (at <= now) at = at.AddDays(1);
    notification.deliveryTime = at;
    notification.repeatInterval = TimeSpan::FromSeconds(86400);
  } else if (row.isRepeat) {
    // No repeat interval is set here, unlike in the daily branch.
    notification.deliveryTime = now.AddSeconds(1000);
  } else if (row.date) {
    // None makes the caller skip this row and go on with the next.
    if (*row.date <= now) return std::nullopt;
    notification.deliveryTime = *row.date;
  } else {
    // A startTime of 30 fires half an hour after leaving.
    notification.deliveryTime = now.AddMinutes(row.startTime);
  }
  return notification;
}

/// "yyMMddHHmm", so that a changed picture is not taken from an old cache.
std::string VersionStamp(DateTime now) {
  // Two digits per part keep the stamp at ten characters; reminders set within the same minute
  // share it.
  return fmt::format("{:02}{:02}{:02}{:02}{:02}", now.Year() % 100, now.Month(), now.Day(),
                     now.Hour(), now.Minute());
}

}  // namespace

void NotificationMessageManager::OnCreate() {
  if (nmm) {
    // The screen that placed it came again: the first one goes on.
    node().Destroy();
    return;
  }
  // Claimed before the setup, so any later copy sees it and stops above.
  nmm = *this;
  NotificationService::I().Initialize({.id = ChannelId,
                                       .name = "Notifications",
                                       .description = "Generic notifications",
                                       .showsBadge = true,
                                       .enableLights = false,
                                       .enableVibration = true,
                                       .highPriority = false,
                                       .popup = true,
                                       .publicOnLockScreen = true});
  // Reminders from an earlier run may still be pending although this component's flag starts
  // false.
  CleanNotification();
  node().SetParent(Stage::Get().root(), false);
}

void NotificationMessageManager::OnStart() {
  // A copy that is being destroyed must not report the entry again.
  if (nmm.get() == this) GetLastNotification();
}

void NotificationMessageManager::GetLastNotification() {
  // Reset first, so an earlier "push" does not survive a plain return to the app.
  sEnterType = "app";
  if (const std::optional<int> id = NotificationService::I().LastRespondedNotification()) {
    nNotificationId = id;
    sEnterType = "push";
  }
  SDKAnalytics::I().Track("").Add("LoginType", sEnterType).UserSet();
}

void NotificationMessageManager::CleanNotification() {
  // The flag falls together with the cancelling, so the next pause can schedule again.
  After(0, Owned([this] {
          isSetNotificaiton = false;
          NotificationService::I().CancelAll();
        }));
}

void NotificationMessageManager::OnApplicationPause(bool paused) {
  if (paused) {
    SetAllNotificationMessage();
    // There may be no user yet, so the pointer is checked.
    if (DB::User) DB::User->UpdateGameTotalTime();
    return;
  }
  // Asked before CleanNotification, and only after a pause that set the flag; the first entry is
  // handled by OnStart.
  if (isSetNotificaiton) GetLastNotification();
  CleanNotification();
}

void NotificationMessageManager::OnDisable() {
  // Limited to the first component, so destroying a copy does not touch the play time.
  if (nmm.get() == this && DB::User) DB::User->UpdateGameTotalTime();
}

void NotificationMessageManager::SetAllNotificationMessage() {
  // The exchange sets the flag even when the table is empty, and a repeated call before the
  // cleaning returns here without scheduling twice.
  if (std::exchange(isSetNotificaiton, true) || Global::ltNotifications.empty()) return;
  // One moment serves all rows, so their delays count from the same instant.
  const DateTime now = DateTime::Now();
  for (NotificationCfg& row : Global::ltNotifications) {
    // Picks a fresh message at each absence; a row whose group has none is skipped.
    if (!row.GetMessageLang()) continue;
    std::optional<standins::PendingNotification> notification = NotificationService::I().Create();
    // Without a notification object the remaining rows are given up as well.
    if (!notification) return;
    notification->id = row.id;
    notification->title = row.title;
    notification->body = row.message;
    notification->group = ChannelId;
    notification->badgeNumber = 1;
    notification->autoCancel = true;
    // The name "_no" stands for no picture; a picture named "cat" becomes "cat?version=" and the
    // stamp.
    notification->largeIcon = row.bg.empty() ? "_no" : row.bg + "?version=" + VersionStamp(now);
    notification->reschedule = true;
    // The notification is moved into Timed and comes back with its time, or not at all for a
    // passed date.
    if (auto timed = Timed(row, now, std::move(*notification)))
      NotificationService::I().Schedule(std::move(*timed));
  }
}

REGISTER_COMPONENT(NotificationMessageManager, Component);
