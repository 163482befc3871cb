/*
 * Models a device's notification store: sending puts a record in the scheduled list, and Receive
 * moves it on to the displayed list and tells the listeners. No clock is involved, so fire times
 * affect only the order in which scheduled notifications are listed. Methods that test the result
 * of Enter stop on a scripted failure, while the listing and listener methods ignore it and carry
 * on unless it throws.
 */
#include "platform/testing/NotificationsDouble.h"

#include <algorithm>
#include <utility>

namespace platform {

// Bypasses `script`, being the test's own action. The record need not have been scheduled, and the
// lists are updated before the event so that listeners see it as displayed.
void NotificationsDouble::Receive(const NotificationRecord& record) {
  std::erase_if(state.scheduled, [&](auto& r) { return r.id == record.id; });
  state.displayed.push_back(record);
  received_.Raise(record);
}

void NotificationsDouble::RegisterNotificationChannel(const NotificationChannel& channel) {
  if (!script.Enter("RegisterNotificationChannel", channel.id)) return;
  // Registering an id again replaces the old channel, which keeps ids unique and moves the channel
  // to the end of the list.
  std::erase_if(state.channels, [&](auto& c) { return c.id == channel.id; });
  state.channels.push_back(channel);
}

void NotificationsDouble::DeleteNotificationChannel(const std::string& channelId) {
  if (!script.Enter("DeleteNotificationChannel", channelId)) return;
  std::erase_if(state.channels, [&](auto& c) { return c.id == channelId; });
}

std::optional<NotificationChannel> NotificationsDouble::GetNotificationChannel(
    const std::string& channelId) const {
  // A scripted failure and an unknown id look the same to the caller.
  if (!script.Enter("GetNotificationChannel", channelId)) return std::nullopt;
  for (const auto& c : state.channels)
    if (c.id == channelId) return c;
  return std::nullopt;
}

// The channel is not checked against the registered ones, so a send to an unknown channel id is
// accepted too.
bool NotificationsDouble::SendNotificationWithExplicitID(const Notification& notification,
                                                         const std::string& channelId, int id) {
  if (!script.Enter("SendNotificationWithExplicitID", channelId + "," + std::to_string(id)))
    return false;
  // An id is scheduled at most once through this method: sending it again replaces the pending
  // record. Displayed records with that id stay.
  std::erase_if(state.scheduled, [id](auto& r) { return r.id == id; });
  state.scheduled.push_back({id, channelId, notification});
  return true;
}

std::vector<NotificationRecord> NotificationsDouble::ScheduledNotifications() const {
  script.Enter("ScheduledNotifications");
  auto list = state.scheduled;
  // Sorts a copy, so state.scheduled keeps its own order. The stable sort leaves equal times in
  // that order: ids 1, 2, 3 with times 30, 10, 10 are listed as 2, 3, 1.
  std::stable_sort(list.begin(), list.end(), [](auto& a, auto& b) {
    return a.notification.fireTime < b.notification.fireTime;
  });
  return list;
}

std::vector<NotificationRecord> NotificationsDouble::DisplayedNotifications() const {
  script.Enter("DisplayedNotifications");
  return state.displayed;
}

void NotificationsDouble::CancelAllScheduledNotifications() {
  if (script.Enter("CancelAllScheduledNotifications")) state.scheduled.clear();
}

void NotificationsDouble::CancelAllDisplayedNotifications() {
  if (script.Enter("CancelAllDisplayedNotifications")) state.displayed.clear();
}

std::optional<NotificationRecord> NotificationsDouble::GetLastNotificationIntent() const {
  if (!script.Enter("GetLastNotificationIntent")) return std::nullopt;
  // Reading does not clear it, so repeated calls report the same intent.
  return launchIntent;
}

int NotificationsDouble::AddNotificationReceivedListener(ReceivedListener listener) {
  script.Enter("AddNotificationReceivedListener");
  return received_.Add(std::move(listener));
}

void NotificationsDouble::RemoveNotificationReceivedListener(int token) {
  script.Enter("RemoveNotificationReceivedListener");
  received_.Remove(token);
}

}  // namespace platform
