#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/ServiceEvent.h"
#include "platform/notifications/INotifications.h"
#include "platform/notifications/NotificationSchedule.h"
#include "platform/testing/CallScript.h"

namespace platform {

// A notification client for tests: it keeps channels and notifications in memory, never fires
// on its own (a test delivers a notification with Receive), records every call in `script`
// and fails or throws where the script says. A failed send schedules nothing; a failed
// channel registration or cancel changes nothing.
class NotificationsDouble : public INotifications {
 public:
  // Mutable: the const queries are recorded too.
  mutable CallScript script;
  NotificationSchedule state;
  // What GetLastNotificationIntent reports.
  std::optional<NotificationRecord> launchIntent;

  // Displays `record` and raises the received event now, as the device does while the game
  // runs (tests run on the main thread).
  void Receive(const NotificationRecord& record);
  std::size_t receivedListenerCount() const { return received_.size(); }

  void RegisterNotificationChannel(const NotificationChannel& channel) override;
  void DeleteNotificationChannel(const std::string& channelId) override;
  std::optional<NotificationChannel> GetNotificationChannel(
      const std::string& channelId) const override;
  bool SendNotificationWithExplicitID(const Notification& notification,
                                      const std::string& channelId, int id) override;
  std::vector<NotificationRecord> ScheduledNotifications() const override;
  std::vector<NotificationRecord> DisplayedNotifications() const override;
  void CancelAllScheduledNotifications() override;
  void CancelAllDisplayedNotifications() override;
  std::optional<NotificationRecord> GetLastNotificationIntent() const override;
  int AddNotificationReceivedListener(ReceivedListener listener) override;
  void RemoveNotificationReceivedListener(int token) override;

 private:
  ServiceEvent<NotificationRecord> received_;
};

}  // namespace platform
