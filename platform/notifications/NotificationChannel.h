#pragma once

#include <string>

namespace platform {

// A notification channel: the device groups notifications by channel and lets the player mute
// each one. Importance follows the platform's scale (0 none ... 3 default ... 4 high).
struct NotificationChannel {
  std::string id;
  std::string name;
  int importance = 3;
  std::string description;

  friend bool operator==(const NotificationChannel&, const NotificationChannel&) = default;
};

}  // namespace platform
