#include "platform/notifications/LocalNotifications.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/core/Runtime.h"
#include "engine/storage/Application.h"
#include "platform/Services.h"
#include "platform/notifications/NotificationScheduleFile.h"

namespace platform {

namespace {
// Live clients, each registered for the length of its own life. Never destroyed: a client kept
// in a static (the service slot) may end after this list would, and still takes itself out.
std::vector<LocalNotifications*>& live() {
  static auto* clients = new std::vector<LocalNotifications*>;
  return *clients;
}

void UpdateLiveClients() {
  auto clients = live();  // a listener may replace the service while we walk
  for (auto* c : clients)
    if (std::find(live().begin(), live().end(), c) != live().end()) c->Update();
}
}  // namespace

LocalNotifications::LocalNotifications(std::string path)
    : path_(std::move(path)),
      schedule_(NotificationScheduleFile::Load(path_)),
      received_(std::make_shared<ServiceEvent<NotificationRecord>>()) {
  // What the player opened is reported by this run only.
  launch_ = std::exchange(schedule_.opened, std::nullopt);
  // The client keeps its schedule in fire-time order, and shows what fell due from the front;
  // a file in another order (edited by hand, or damaged) must not hold a due one back.
  std::stable_sort(schedule_.scheduled.begin(), schedule_.scheduled.end(), [](auto& a, auto& b) {
    return a.notification.fireTime < b.notification.fireTime;
  });
  std::vector<NotificationRecord> shownWhileClosed;
  bool changed = DisplayDue(shownWhileClosed);
  if (changed || launch_) Save();
  live().push_back(this);
  engine::Runtime::RegisterSystem(engine::FramePhase::Advance, "platform.LocalNotifications",
                                  UpdateLiveClients);
}

LocalNotifications::~LocalNotifications() {
  std::erase(live(), this);
}

std::string LocalNotifications::DefaultPath() {
  return engine::Application::persistentDataPath() + "/notifications.json";
}

void LocalNotifications::RegisterNotificationChannel(const NotificationChannel& channel) {
  auto& list = schedule_.channels;
  auto it = std::find_if(list.begin(), list.end(), [&](auto& c) { return c.id == channel.id; });
  if (it != list.end())
    *it = channel;
  else
    list.push_back(channel);
  Save();
}

void LocalNotifications::DeleteNotificationChannel(const std::string& channelId) {
  if (std::erase_if(schedule_.channels, [&](auto& c) { return c.id == channelId; }) > 0) Save();
}

std::optional<NotificationChannel> LocalNotifications::GetNotificationChannel(
    const std::string& channelId) const {
  for (const auto& c : schedule_.channels)
    if (c.id == channelId) return c;
  return std::nullopt;
}

bool LocalNotifications::SendNotificationWithExplicitID(const Notification& notification,
                                                        const std::string& channelId, int id) {
  if (!GetNotificationChannel(channelId)) {
    engine::Log::Warning("notification " + std::to_string(id) + " not scheduled: no channel \"" +
                         channelId + "\"");
    return false;
  }
  if (!std::isfinite(notification.fireTime)) {
    engine::Log::Warning("notification " + std::to_string(id) + " not scheduled: bad fire time");
    return false;
  }
  auto& list = schedule_.scheduled;
  std::erase_if(list, [id](auto& r) { return r.id == id; });
  NotificationRecord record{id, channelId, notification};
  // Stable by fire time, so equal times keep the order they were sent in.
  auto at = std::upper_bound(list.begin(), list.end(), record, [](auto& a, auto& b) {
    return a.notification.fireTime < b.notification.fireTime;
  });
  list.insert(at, std::move(record));
  Save();
  return true;
}

std::vector<NotificationRecord> LocalNotifications::ScheduledNotifications() const {
  return schedule_.scheduled;
}

std::vector<NotificationRecord> LocalNotifications::DisplayedNotifications() const {
  return schedule_.displayed;
}

void LocalNotifications::CancelAllScheduledNotifications() {
  schedule_.scheduled.clear();
  Save();
}

void LocalNotifications::CancelAllDisplayedNotifications() {
  schedule_.displayed.clear();
  Save();
}

std::optional<NotificationRecord> LocalNotifications::GetLastNotificationIntent() const {
  return launch_;
}

int LocalNotifications::AddNotificationReceivedListener(ReceivedListener listener) {
  return received_->Add(std::move(listener));
}

void LocalNotifications::RemoveNotificationReceivedListener(int token) {
  received_->Remove(token);
}

bool LocalNotifications::OpenDisplayed(int id) {
  auto& list = schedule_.displayed;
  auto it = std::find_if(list.begin(), list.end(), [id](auto& r) { return r.id == id; });
  if (it == list.end()) return false;
  schedule_.opened = *it;
  list.erase(it);
  Save();
  return true;
}

void LocalNotifications::Update() {
  std::vector<NotificationRecord> due;
  if (!DisplayDue(due)) return;
  Save();
  // The device hands the event over from its own thread; it reaches the game through the
  // main-thread queue, like every other service answer.
  std::weak_ptr<ServiceEvent<NotificationRecord>> event = received_;
  for (auto& record : due)
    engine::MainThread::Post([event, record] {
      if (auto e = event.lock()) e->Raise(record);
    });
}

bool LocalNotifications::DisplayDue(std::vector<NotificationRecord>& shown) {
  double now = engine::Clock::Now();
  auto& list = schedule_.scheduled;
  auto firstLater = std::find_if(list.begin(), list.end(),
                                 [now](auto& r) { return r.notification.fireTime > now; });
  for (auto it = list.begin(); it != firstLater; ++it) {
    if (!GetNotificationChannel(it->channelId)) {
      engine::Log::Info("notification " + std::to_string(it->id) + " dropped: its channel \"" +
                        it->channelId + "\" is gone");
      continue;
    }
    // A newer notification of the same id replaces the one on display.
    std::erase_if(schedule_.displayed, [&](auto& r) { return r.id == it->id; });
    schedule_.displayed.push_back(*it);
    shown.push_back(*it);
  }
  bool changed = firstLater != list.begin();
  list.erase(list.begin(), firstLater);
  return changed;
}

void LocalNotifications::Save() {
  if (!NotificationScheduleFile::Save(path_, schedule_))
    engine::Log::Warning("notifications.json could not be written; the schedule is kept in memory");
}

template <>
std::shared_ptr<INotifications> MakeLocalService<INotifications>() {
  return std::make_shared<LocalNotifications>(LocalNotifications::DefaultPath());
}

}  // namespace platform
