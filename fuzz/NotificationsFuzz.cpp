// The local notification client's file ("notifications.json"), read when the client starts:
// any content reads as a schedule or as none; a schedule read saves to a file that reads back
// to the same schedule and saves to the same text. The client then starts over the file at a
// fixed time, showing what fell due.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "FuzzFolder.h"
#include "engine/core/Clock.h"
#include "engine/storage/AtomicFile.h"
#include "platform/notifications/LocalNotifications.h"
#include "platform/notifications/NotificationScheduleFile.h"

using platform::NotificationScheduleFile;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::FreshFolder();
  fuzz::Put("notifications.json", data, size);
  const std::string input = (fuzz::Folder() / "notifications.json").string();
  const std::string first = (fuzz::Folder() / "first.json").string();
  const std::string second = (fuzz::Folder() / "second.json").string();

  auto schedule = NotificationScheduleFile::Load(input);
  if (!NotificationScheduleFile::Save(first, schedule)) std::abort();
  auto again = NotificationScheduleFile::Load(first);
  if (again.scheduled != schedule.scheduled || again.displayed != schedule.displayed ||
      again.opened != schedule.opened || again.channels.size() != schedule.channels.size())
    std::abort();
  if (!NotificationScheduleFile::Save(second, again)) std::abort();
  if (engine::AtomicFile::ReadText(first) != engine::AtomicFile::ReadText(second)) std::abort();

  engine::Clock::Set([] { return 1.8e9; });
  {
    platform::LocalNotifications client(input);
    for (const auto& r : client.ScheduledNotifications())
      if (!(r.notification.fireTime > 1.8e9)) std::abort();  // due ones were shown at start
  }
  engine::Clock::Set(nullptr);
  fuzz::ForgetLog();
  return 0;
}
