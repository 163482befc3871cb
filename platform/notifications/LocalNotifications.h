#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/ServiceEvent.h"
#include "platform/notifications/INotifications.h"
#include "platform/notifications/NotificationSchedule.h"

namespace platform {

// The notification client the game uses on this machine. It behaves like the device's: the
// schedule lives in "notifications.json" in the persistent data folder, so a restart sees what
// was scheduled; a notification whose fire time (engine::Clock) has passed moves to the display,
// and, while the game runs, raises the received event on the main thread a frame later.
// Notifications that fell due while the game was not running are displayed on the next start
// without an event, as the device shows them with the game closed.
class LocalNotifications : public INotifications {
 public:
  // Reads the schedule kept at `path`.
  explicit LocalNotifications(std::string path);
  ~LocalNotifications() override;
  LocalNotifications(const LocalNotifications&) = delete;
  LocalNotifications& operator=(const LocalNotifications&) = delete;

  // "notifications.json" in the persistent data folder.
  static std::string DefaultPath();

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

  // The player taps a displayed notification: it leaves the display, and the next start of
  // the game reports it as the launching notification. False when none has that id.
  bool OpenDisplayed(int id);

  // Displays what has fallen due. The engine runs it once a frame for every live client.
  void Update();

 private:
  // Moves due notifications to the display, adding them to `shown`; true when the schedule
  // changed (a due notification whose channel is gone is dropped, not shown).
  bool DisplayDue(std::vector<NotificationRecord>& shown);
  void Save();

  std::string path_;
  NotificationSchedule schedule_;
  std::optional<NotificationRecord> launch_;
  // Shared with the work posted to the main thread, which must not outlive the client.
  std::shared_ptr<ServiceEvent<NotificationRecord>> received_;
};

}  // namespace platform
