#pragma once

#include <string>

namespace platform {

// What one notification shows and when. `fireTime` is wall-clock seconds since the Unix epoch
// (UTC, as engine::Clock gives it); `intentData` travels back to the game when the player opens
// the game from this notification.
struct Notification {
  std::string title;
  std::string text;
  std::string smallIcon;
  std::string largeIcon;
  double fireTime = 0.0;
  std::string intentData;

  friend bool operator==(const Notification&, const Notification&) = default;
};

}  // namespace platform
