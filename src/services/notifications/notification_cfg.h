#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/date_time.h"
#include "platform/reflect.h"

/// One row of "Json/cfbt_notificationMessage": texts in the form "English=…|Chinese=…".
struct NotificationMessageCfg {
  int id = 0;
  int groupId = 0;
  std::string titleLang, titleLangIOS, messageLang, messageLangIOS, bg;
  RECORD(NotificationMessageCfg, id, groupId, titleLang, titleLangIOS, messageLang, messageLangIOS,
         bg)

  /// The whole table, which the loading screen fills.
  static std::vector<NotificationMessageCfg> nmlist;
  /// A message of the group, each as likely; none when the group has none.
  static const NotificationMessageCfg* RandomMessageWithGroupId(int groupId);
};

/// One reminder of "Json/cfbt_notification".
struct NotificationCfg {
  /// Also the notification's id; 3 is the reminder 1000 s after leaving.
  int id = 0;
  /// Daily, at `startTime` minutes after midnight; else once, `startTime` minutes after leaving.
  bool isRepeat = false;
  int startTime = 0;
  int repeatTime = 0;
  int groupId = 0;
  /// Once, at this moment.
  std::optional<platform::DateTime> date;
  std::string titleLang, messageLang;
  /// In the present language, from the picked message.
  std::string title, message;
  /// The large icon's name; empty for none.
  std::string bg;
  RECORD(NotificationCfg, id, isRepeat, startTime, repeatTime, groupId, date, titleLang,
         messageLang, title, message, bg)

  /// Takes the texts of a message of its group; false when the group has none.
  bool GetMessageLang();
};
