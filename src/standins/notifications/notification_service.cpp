/*
 * Keeps the app's channels and scheduled notifications in plain vectors of one shared object,
 * where tests can read them back.
 */
#include "standins/notifications/notification_service.h"

namespace standins {

NotificationService& NotificationService::I() {
  static NotificationService service;
  return service;
}

void NotificationService::Initialize(NotificationChannel channel) {
  channels.push_back(std::move(channel));
}

std::optional<PendingNotification> NotificationService::Create() {
  // The count is compared before it is lowered: with 1 set, the first call passes and leaves 0,
  // and the second gets none.
  if (creatable && (*creatable)-- <= 0) return std::nullopt;
  return PendingNotification();
}

void NotificationService::Schedule(PendingNotification notification) {
  scheduled.push_back(std::move(notification));
}

void NotificationService::CancelAll() { scheduled.clear(); }

}  // namespace standins
