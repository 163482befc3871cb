#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "platform/notifications/Notification.h"
#include "platform/notifications/NotificationChannel.h"

// The daily reminders: fifteen local notifications, one a day, scheduled afresh whenever the
// component is created and whenever one arrives while the game runs.
class PushNotificationManager : public engine::Component {
 public:
  struct NotificationData {
    std::string Title;
    std::string Description;
  };

  static constexpr std::string_view CameFromNotificationEvent = "Came_from_noti";
  static bool _isrecorded;

  std::vector<NotificationData> _notificationsData;
  double _firstDayNotificationGap = 1.0;
  double _remainingDayNotificationGap = 1.0;

  void Awake() override;
  void OnDestroy() override;

  void SetNotifications(int count);
  platform::NotificationChannel GetNotificationChannel(std::string channelId) const;
  platform::Notification GetNewAndroidNotification(double days) const;

 private:
  engine::Coroutine SendCameFromNotification();
  static void CancelAll();
  int listenerToken_ = -1;
};
