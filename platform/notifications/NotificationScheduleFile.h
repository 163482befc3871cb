#pragma once

#include <string>

#include "platform/notifications/NotificationSchedule.h"

namespace platform {

// The local notification client's file (JSON):
//   {"channels": [{"id", "name", "importance", "description"}],
//    "scheduled": [record], "displayed": [record], "opened": record or null}
//   record: {"id": int, "channel", "title", "text", "smallIcon", "largeIcon",
//            "fireTime": seconds since the epoch, "intentData"}
class NotificationScheduleFile {
 public:
  // A missing file reads as empty; so does a damaged one (any entry of the wrong shape), which
  // is reported with the file's name.
  static NotificationSchedule Load(const std::string& path);
  // Atomic; false (the old file left whole) when the write fails.
  static bool Save(const std::string& path, const NotificationSchedule& schedule);
};

}  // namespace platform
