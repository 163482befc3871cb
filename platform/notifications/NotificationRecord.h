#pragma once

#include <string>

#include "platform/notifications/Notification.h"

namespace platform {

// A notification as the client holds it: its explicit id, the channel it was sent on and its
// content. Scheduled, displayed and launching notifications are all records.
struct NotificationRecord {
  int id = 0;
  std::string channelId;
  Notification notification;

  friend bool operator==(const NotificationRecord&, const NotificationRecord&) = default;
};

}  // namespace platform
