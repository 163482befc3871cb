#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/notifications/Notification.h"
#include "platform/notifications/NotificationChannel.h"
#include "platform/notifications/NotificationRecord.h"

namespace platform {

// The device's local notifications: channels, notifications scheduled under explicit ids for a
// wall-clock time, the ones on display, the one the player opened to start the game, and an
// event for a notification that arrives while the game runs.
class INotifications {
 public:
  using ReceivedListener = std::function<void(const NotificationRecord&)>;

  virtual ~INotifications() = default;

  // Registers a channel, replacing a registered one of the same id.
  virtual void RegisterNotificationChannel(const NotificationChannel& channel) = 0;
  // Forgets a channel; notifications already scheduled on it are dropped when they fall due.
  virtual void DeleteNotificationChannel(const std::string& channelId) = 0;
  virtual std::optional<NotificationChannel> GetNotificationChannel(
      const std::string& channelId) const = 0;

  // Schedules `notification` on a registered channel under `id`, replacing a scheduled one of
  // that id. False, and nothing scheduled, when the channel is not registered or the fire time
  // is not a finite time.
  virtual bool SendNotificationWithExplicitID(const Notification& notification,
                                              const std::string& channelId, int id) = 0;
  // In fire-time order.
  virtual std::vector<NotificationRecord> ScheduledNotifications() const = 0;
  // In the order they were displayed.
  virtual std::vector<NotificationRecord> DisplayedNotifications() const = 0;
  virtual void CancelAllScheduledNotifications() = 0;
  virtual void CancelAllDisplayedNotifications() = 0;

  // The notification the player opened to start this run of the game; empty when the game was
  // started any other way.
  virtual std::optional<NotificationRecord> GetLastNotificationIntent() const = 0;

  // Raised on the main thread for each notification displayed while the game runs. Returns a
  // token for removing the listener.
  virtual int AddNotificationReceivedListener(ReceivedListener listener) = 0;
  virtual void RemoveNotificationReceivedListener(int token) = 0;
};

}  // namespace platform
