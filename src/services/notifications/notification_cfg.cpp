/*
 * Picks a random message from a reminder's group and copies its texts into the reminder in the
 * present language.
 */
#include "services/notifications/notification_cfg.h"

#include "framework/language/lang.h"
#include "framework/util/m_math.h"

// Defined out of the class: within it the type is not yet complete, which an inline vector needs.
std::vector<NotificationMessageCfg> NotificationMessageCfg::nmlist;

const NotificationMessageCfg* NotificationMessageCfg::RandomMessageWithGroupId(int groupId) {
  // The pointers lead into nmlist, so a result is good only until that table changes.
  std::vector<const NotificationMessageCfg*> group;
  for (const NotificationMessageCfg& message : nmlist)
    if (message.groupId == groupId) group.push_back(&message);
  // Emptiness is tested first, so Random never gets 0.
  return group.empty() ? nullptr : group[MMath::Random(static_cast<int>(group.size()))];
}

bool NotificationCfg::GetMessageLang() {
  const NotificationMessageCfg* picked = NotificationMessageCfg::RandomMessageWithGroupId(groupId);
  if (!picked) return false;
  titleLang = picked->titleLang;
  messageLang = picked->messageLang;
  // A message without a picture leaves the reminder's present one in place.
  if (!picked->bg.empty()) bg = picked->bg;
  title = Lang::GetStringLang(titleLang);
  message = Lang::GetStringLang(messageLang);
  return true;
}
