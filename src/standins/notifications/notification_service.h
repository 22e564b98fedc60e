#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/date_time.h"

namespace standins {

struct NotificationChannel {
  std::string id, name, description;
  bool showsBadge = true;
  bool enableLights = false;
  bool enableVibration = true;
  bool highPriority = false;
  /// Pops up over what is on screen.
  bool popup = true;
  bool publicOnLockScreen = true;
};

struct PendingNotification {
  int id = 0;
  std::string title, body, group;
  int badgeNumber = 0;
  bool autoCancel = false;
  std::string largeIcon;
  platform::DateTime deliveryTime;
  /// None for one that fires once.
  std::optional<platform::TimeSpan> repeatInterval;
  /// Kept across a restart of the device until it has been shown.
  bool reschedule = false;
};

/// The device's local notifications. The desktop shows none: it keeps the schedule for tests.
class NotificationService final {
 public:
  static NotificationService& I();

  void Initialize(NotificationChannel channel);
  /// None when the service cannot make one, which tests can ask for.
  std::optional<PendingNotification> Create();
  void Schedule(PendingNotification notification);
  /// Pending and shown alike.
  void CancelAll();
  /// The id of the notification whose tap opened the app, if one did.
  std::optional<int> LastRespondedNotification() const { return lastResponded; }

  std::vector<NotificationChannel> channels;
  std::vector<PendingNotification> scheduled;
  std::optional<int> lastResponded;
  /// How many more notifications Create makes; none for no limit.
  std::optional<int> creatable;
};

}  // namespace standins
