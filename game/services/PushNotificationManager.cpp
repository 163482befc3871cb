/*
 * Keeps a batch of local reminders scheduled ahead of the player. Awake fills the message list,
 * notes a start that came from a notification, cancels the old batch and schedules a new one; a
 * notification received during play repeats the cancelling and scheduling. SetNotifications
 * prepares the channel and sends the batch, taking a random message and a fire time for each entry
 * from GetNewAndroidNotification.
 */
#include "services/PushNotificationManager.h"

#include "engine/Engine.h"
#include "platform/IAnalytics.h"
#include "platform/Services.h"
#include "platform/notifications/INotifications.h"
#include "services/NotificationConstants.h"

bool PushNotificationManager::_isrecorded = false;

namespace {
const bool registered =
    engine::ProcessStatics::Register([] { PushNotificationManager::_isrecorded = false; });

constexpr double kSecondsPerDay = 86400.0;

platform::INotifications& Client() {
  return platform::Services::Get<platform::INotifications>();
}

std::string ChannelId() {
  return std::string(NotificationConstants::USER_APPINVITE_PROVOKE_NOTIFICATION_CHANNEL_ID);
}
}  // namespace

void PushNotificationManager::Awake() {
  // Filled before anything is scheduled, because SetNotifications at the end of Awake already
  // draws its texts from this list.
  _notificationsData = {
      {"\u26A1\uFE0F\U0001F525Play NOW!\u26A1\uFE0F\U0001F525", "New mission is waiting for you."},
      {"\u26A1\uFE0F\U0001F525Get ready!\u26A1\uFE0F\U0001F525",
       " \U0001F64D\u200D\u2642\uFE0F\U0001F64D\u200D\u2640\uFE0FYou need to rescue hostages."},
      {"\U0001F4A5\U0001F525Come back!\U0001F4A5\U0001F525",
       " This is the best time for sniper.\U0001F44A\U0001F44A"},
      {"\U0001F4A5\U0001F525 Are You Serious?\U0001F4A5\U0001F525",
       "You are allowing criminals to cause chaos."},
  };

  // The flag is static, so loading the scene again with the same launch intent does not log the
  // event twice.
  if (Client().GetLastNotificationIntent() && !_isrecorded) {
    StartCoroutine(SendCameFromNotification());
    _isrecorded = true;
  }
  CancelAll();
  // Held by token and removed in OnDestroy: each load of the scene adds one listener, so a
  // listener left behind would reschedule once more for every earlier load.
  engine::Ref<PushNotificationManager> self(this);
  listenerToken_ = Client().AddNotificationReceivedListener([self](const auto&) {
    if (!self) return;
    CancelAll();
    self->SetNotifications(NotificationConstants::TOTAL_NOTIFICATION_COUNT);
  });
  SetNotifications(NotificationConstants::TOTAL_NOTIFICATION_COUNT);
}

void PushNotificationManager::OnDestroy() {
  // A negative token means nothing is subscribed, so a call before Awake or a second call does
  // nothing.
  if (listenerToken_ < 0) return;
  Client().RemoveNotificationReceivedListener(listenerToken_);
  listenerToken_ = -1;
}

void PushNotificationManager::CancelAll() {
  Client().CancelAllScheduledNotifications();
  Client().CancelAllDisplayedNotifications();
}

engine::Coroutine PushNotificationManager::SendCameFromNotification() {
  co_await engine::WaitForSeconds{5.f};
  platform::Services::Get<platform::IAnalytics>().LogEvent(std::string(CameFromNotificationEvent));
}

void PushNotificationManager::SetNotifications(int count) {
  // The channel is registered anew before the loop, since every notification sent there names it.
  Client().DeleteNotificationChannel(ChannelId());
  Client().RegisterNotificationChannel(GetNotificationChannel(ChannelId()));
  // With both gaps at 1.0, i = 0 is due in one day and i = 14 in fifteen. The loop index is also
  // the explicit id, so each batch uses the same ids from 0 upwards.
  for (int i = 0; i < count; ++i)
    Client().SendNotificationWithExplicitID(
        GetNewAndroidNotification(_firstDayNotificationGap + _remainingDayNotificationGap * i),
        ChannelId(), i);
}

platform::NotificationChannel PushNotificationManager::GetNotificationChannel(
    std::string channelId) const {
  platform::NotificationChannel channel;
  channel.id = std::move(channelId);
  channel.name = "defaultChannel";
  channel.description = "Come play the game";
  channel.importance = 3;
  return channel;
}

platform::Notification PushNotificationManager::GetNewAndroidNotification(double days) const {
  platform::Notification notification;
  const int pick = engine::Random::Range(0, static_cast<int>(_notificationsData.size()));
  // An empty message list gives no valid index; the notification is then still built, but without
  // title and text.
  if (pick >= 0 && pick < static_cast<int>(_notificationsData.size())) {
    notification.title = _notificationsData[pick].Title;
    notification.text = _notificationsData[pick].Description;
  }
  notification.smallIcon = "icon_0";
  notification.largeIcon = "icon_1";
  // The gap is given in days and added as seconds: 2.0 days adds 172800 to the present time.
  notification.fireTime = engine::Clock::Now() + days * kSecondsPerDay;
  return notification;
}
