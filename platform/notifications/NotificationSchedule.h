#pragma once

#include <optional>
#include <vector>

#include "platform/notifications/NotificationChannel.h"
#include "platform/notifications/NotificationRecord.h"

namespace platform {

// Everything the local notification client keeps between runs of the game.
struct NotificationSchedule {
  std::vector<NotificationChannel> channels;
  std::vector<NotificationRecord> scheduled;
  std::vector<NotificationRecord> displayed;
  // Opened by the player since the last start; the next start reports it as the launch.
  std::optional<NotificationRecord> opened;
};

}  // namespace platform
