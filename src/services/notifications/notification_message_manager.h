#pragma once

#include <optional>
#include <string>

#include "framework/prelude.h"

/// Schedules the reminders from the tables when the app goes to the background, and cancels them
/// all when it comes back, so that nobody who plays is reminded. Placed in a screen; the first one
/// stays for the whole run.
class NotificationMessageManager final : public Component {
 public:
  static inline Ref<NotificationMessageManager> nmm;
  /// "push" when a tap on a notification opened the app, else "app".
  static inline std::string sEnterType = "app";
  static inline std::optional<int> nNotificationId;

  static constexpr const char* ChannelId = "GameChannel";

  /// Once per absence.
  void SetAllNotificationMessage();
  /// On the next frame.
  void CleanNotification();
  void GetLastNotification();

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnApplicationPause(bool paused) override;
  /// At quit: the play time up to the last moment.
  void OnDisable() override;

 private:
  bool isSetNotificaiton = false;
};
