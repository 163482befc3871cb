/*
 * Checks the notification client that keeps channels, schedule and display in notifications.json,
 * from sending through display and opening to cancelling. The engine clock reads the fixture's
 * now, so a test moves now and runs frames to make something due. After SimulateRestart the next
 * Client() call starts a client from the file. A notification falling due during a run is
 * displayed and reported to listeners as main-thread work; one that fell due between runs is
 * displayed without an event.
 */
#include "platform/notifications/LocalNotifications.h"

#include <cmath>
#include <filesystem>
#include <limits>
#include <string>
#include <thread>
#include <vector>

#include "platform/Services.h"
#include "platform/notifications/NotificationScheduleFile.h"
#include "platform/testing/NotificationsDouble.h"
#include "support/EngineFixture.h"

using namespace platform;

namespace {

constexpr double kDay = 86400.0;
// Whole seconds of this size are exact in a double, so fire times such as kStart + kDay can be
// compared for equality after a trip through the file.
constexpr double kStart = 1'700'000'000.0;

class LocalNotificationsTest : public testing_support::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    now = kStart;
    engine::Clock::Set([this] { return now; });
  }
  void TearDown() override {
    // The clock's function captures this fixture, so it is taken out before the fixture is
    // destroyed.
    engine::Clock::Set(nullptr);
    EngineFixture::TearDown();
  }

  LocalNotifications& Client() {
    // Looked up on every call, so after a restart or replacement it yields the client registered
    // now. A reference kept across SimulateRestart would refer to the earlier one.
    auto* local = dynamic_cast<LocalNotifications*>(&Services::Get<INotifications>());
    EXPECT_NE(local, nullptr) << "the default notification client is the local one";
    return *local;
  }
  std::string FilePath() const { return dataDir() + "/notifications.json"; }

  static Notification Message(std::string title, double fireTime) {
    return {std::move(title), "text of " + title, "icon_0", "icon_1", fireTime, "data"};
  }
  // Channel "0" and three notifications, 1, 2 and 3 days from now, sent out of order.
  void ScheduleThree() {
    auto& c = Client();
    // The channel comes first, because a send to an unknown channel is refused.
    c.RegisterNotificationChannel({"0", "defaultChannel", 3, "Come play the game"});
    // The ids follow the fire times (0 after one day, 1 after two, 2 after three) while the
    // sending order is 1, 0, 2, so a list reading 0, 1, 2 must have been sorted.
    ASSERT_TRUE(c.SendNotificationWithExplicitID(Message("b", now + 2 * kDay), "0", 1));
    ASSERT_TRUE(c.SendNotificationWithExplicitID(Message("a", now + 1 * kDay), "0", 0));
    ASSERT_TRUE(c.SendNotificationWithExplicitID(Message("c", now + 3 * kDay), "0", 2));
  }
  static std::vector<int> Ids(const std::vector<NotificationRecord>& list) {
    std::vector<int> ids;
    for (const auto& r : list) ids.push_back(r.id);
    return ids;
  }

  double now = kStart;
};

TEST_F(LocalNotificationsTest, RestartKeepsChannelsAndScheduleInFireTimeOrder) {
  ScheduleThree();
  SimulateRestart();

  auto& c = Client();
  auto channel = c.GetNotificationChannel("0");
  ASSERT_TRUE(channel);
  EXPECT_EQ(*channel, (NotificationChannel{"0", "defaultChannel", 3, "Come play the game"}));
  auto scheduled = c.ScheduledNotifications();
  EXPECT_EQ(Ids(scheduled), (std::vector<int>{0, 1, 2}));
  EXPECT_EQ(scheduled[0], (NotificationRecord{0, "0", Message("a", kStart + kDay)}));
  EXPECT_TRUE(c.DisplayedNotifications().empty());
}

TEST_F(LocalNotificationsTest, DueNotificationIsDisplayedAndReceivedOnTheMainThread) {
  ScheduleThree();
  std::vector<int> received;
  std::vector<std::thread::id> threads;
  Client().AddNotificationReceivedListener([&](const NotificationRecord& r) {
    received.push_back(r.id);
    threads.push_back(std::this_thread::get_id());
  });
  // One broken listener must not keep the event from the other or stop the frames; its message has
  // to end up in the log.
  Client().AddNotificationReceivedListener(
      [](const NotificationRecord&) { throw std::runtime_error("listener broke"); });

  RunFrames(3);
  EXPECT_TRUE(received.empty()) << "nothing is due yet";

  // One second past the first fire time and almost a day short of the second, so only id 0 is due.
  now = kStart + kDay + 1;
  // The event is queued for main-thread work and may arrive a frame after the display, hence
  // waiting for it instead of counting frames.
  EXPECT_TRUE(RunUntil([&] { return !received.empty(); }, 1.f));
  EXPECT_EQ(received, (std::vector<int>{0}));
  EXPECT_EQ(threads[0], std::this_thread::get_id());
  EXPECT_TRUE(engine::Log::Contains("listener broke"));
  EXPECT_EQ(Ids(Client().DisplayedNotifications()), (std::vector<int>{0}));
  EXPECT_EQ(Ids(Client().ScheduledNotifications()), (std::vector<int>{1, 2}));

  // The display is kept too.
  SimulateRestart();
  EXPECT_EQ(Ids(Client().DisplayedNotifications()), (std::vector<int>{0}));
  EXPECT_EQ(Ids(Client().ScheduledNotifications()), (std::vector<int>{1, 2}));
}

TEST_F(LocalNotificationsTest, RemovedListenerHearsNothing) {
  ScheduleThree();
  int heard = 0;
  int token = Client().AddNotificationReceivedListener([&](const NotificationRecord&) { ++heard; });
  Client().RemoveNotificationReceivedListener(token);
  // Past all three fire times: every notification is displayed even though nobody listens.
  now = kStart + 10 * kDay;
  RunFrames(3);
  EXPECT_EQ(heard, 0);
  EXPECT_EQ(Client().DisplayedNotifications().size(), 3u);
}

TEST_F(LocalNotificationsTest, NotificationsDueWhileClosedAreDisplayedWithoutAnEvent) {
  ScheduleThree();
  SimulateRestart();
  // Has to move before the first Client() call, which starts the client: what is due at that
  // moment counts as missed while closed. Ids 0 and 1 are past, id 2 is due on day three.
  now = kStart + 2 * kDay + 1;
  int heard = 0;
  Client().AddNotificationReceivedListener([&](const NotificationRecord&) { ++heard; });
  RunFrames(3);
  EXPECT_EQ(heard, 0);
  EXPECT_EQ(Ids(Client().DisplayedNotifications()), (std::vector<int>{0, 1}));
  EXPECT_EQ(Ids(Client().ScheduledNotifications()), (std::vector<int>{2}));
}

TEST_F(LocalNotificationsTest, AFileOutOfFireTimeOrderStillShowsEveryDueNotificationAtStart) {
  // As a file edited by hand may list them: a later one ahead of two that are due.
  NotificationSchedule file;
  file.channels = {{"0", "defaultChannel", 3, "Come play the game"}};
  // Read in this order, a scan that stopped at the first entry not yet due would end at id 7 and
  // miss 8 and 9.
  file.scheduled = {{7, "0", Message("later", kStart + kDay)},
                    {8, "0", Message("due", kStart - 60)},
                    {9, "0", Message("due too", kStart - 30)}};
  ASSERT_TRUE(NotificationScheduleFile::Save(FilePath(), file));
  SimulateRestart();
  EXPECT_EQ(Ids(Client().DisplayedNotifications()), (std::vector<int>{8, 9}));
  EXPECT_EQ(Ids(Client().ScheduledNotifications()), (std::vector<int>{7}));
}

TEST_F(LocalNotificationsTest, ExplicitIdReplacesAndBadSendsScheduleNothing) {
  ScheduleThree();
  auto& c = Client();
  // Id 0 moves from day one to day five, so it goes to the end of the list and the count stays at
  // three.
  EXPECT_TRUE(c.SendNotificationWithExplicitID(Message("late", now + 5 * kDay), "0", 0));
  EXPECT_EQ(Ids(c.ScheduledNotifications()), (std::vector<int>{1, 2, 0}));
  EXPECT_EQ(c.ScheduledNotifications()[2].notification.title, "late");

  EXPECT_FALSE(c.SendNotificationWithExplicitID(Message("x", now + kDay), "no-such", 7));
  // NaN compares false with every time, so it could neither be ordered nor fall due; infinity
  // would never fall due.
  EXPECT_FALSE(c.SendNotificationWithExplicitID(
      Message("x", std::numeric_limits<double>::quiet_NaN()), "0", 8));
  EXPECT_FALSE(c.SendNotificationWithExplicitID(
      Message("x", std::numeric_limits<double>::infinity()), "0", 9));
  EXPECT_EQ(c.ScheduledNotifications().size(), 3u);
}

TEST_F(LocalNotificationsTest, CancelAllScheduledAndAllDisplayedStayCancelledAfterRestart) {
  ScheduleThree();
  // Puts id 0 on display and leaves 1 and 2 scheduled, so each cancel below can be seen to leave
  // the other list alone.
  now = kStart + kDay + 1;
  RunFrames(2);
  ASSERT_EQ(Client().DisplayedNotifications().size(), 1u);

  Client().CancelAllScheduledNotifications();
  SimulateRestart();
  EXPECT_TRUE(Client().ScheduledNotifications().empty());
  EXPECT_EQ(Client().DisplayedNotifications().size(), 1u);

  Client().CancelAllDisplayedNotifications();
  SimulateRestart();
  EXPECT_TRUE(Client().DisplayedNotifications().empty());
  // Later than every fire time used, so anything still scheduled would show up now.
  now = kStart + 30 * kDay;
  RunFrames(2);
  EXPECT_TRUE(Client().DisplayedNotifications().empty()) << "cancelled ones never fire";
}

TEST_F(LocalNotificationsTest, OpenedNotificationIsTheLaunchOfTheNextStartOnly) {
  ScheduleThree();
  now = kStart + kDay + 1;
  RunFrames(2);
  EXPECT_FALSE(Client().GetLastNotificationIntent()) << "this run was not started from one";
  // Id 2 is still scheduled, and only a displayed notification can be opened.
  EXPECT_FALSE(Client().OpenDisplayed(2)) << "not on display";
  ASSERT_TRUE(Client().OpenDisplayed(0));
  EXPECT_TRUE(Client().DisplayedNotifications().empty());
  // Opening takes the notification off the display and stores it for the next start; the current
  // run's answer does not change.
  EXPECT_FALSE(Client().GetLastNotificationIntent());

  SimulateRestart();
  auto launch = Client().GetLastNotificationIntent();
  ASSERT_TRUE(launch);
  EXPECT_EQ(launch->id, 0);
  EXPECT_EQ(launch->notification.intentData, "data");

  // The start above used up the stored launch, so a further restart finds none.
  SimulateRestart();
  EXPECT_FALSE(Client().GetLastNotificationIntent());
}

TEST_F(LocalNotificationsTest, DueNotificationOfADeletedChannelIsDropped) {
  ScheduleThree();
  Client().DeleteNotificationChannel("0");
  EXPECT_FALSE(Client().GetNotificationChannel("0"));
  now = kStart + kDay + 1;
  RunFrames(2);
  EXPECT_TRUE(Client().DisplayedNotifications().empty());
  // The channel is checked again when a notification falls due: id 0 leaves the schedule without
  // being displayed. Deleting the channel does not itself touch the schedule, so 1 and 2 are still
  // listed.
  EXPECT_EQ(Ids(Client().ScheduledNotifications()), (std::vector<int>{1, 2}));
}

TEST_F(LocalNotificationsTest, PendingEventOfAReplacedClientIsNotDelivered) {
  ScheduleThree();
  int heard = 0;
  Client().AddNotificationReceivedListener([&](const NotificationRecord&) { ++heard; });
  now = kStart + kDay + 1;
  Client().Update();  // queued for the next frame's main-thread work
  // The client is replaced while its event is still queued, so the frames below run that work with
  // the old client no longer registered.
  Services::Set<INotifications>(std::make_shared<NotificationsDouble>());
  RunFrames(2);
  EXPECT_EQ(heard, 0);
}

TEST_F(LocalNotificationsTest, DamagedFileReadsAsEmptyAndIsReplacedOnTheNextWrite) {
  ScheduleThree();
  // Kept so that one case can be a real file cut off halfway.
  std::string good = *engine::AtomicFile::ReadText(FilePath());
  // Besides broken JSON there are fields of the wrong type and ids no 32-bit int can hold:
  // 99999999999 exceeds 2147483647, and 18446744073709551615 is the largest unsigned 64-bit value,
  // which a careless cast would turn into -1. The last text lacks "opened" altogether, which
  // differs from the null that stands for none.
  const std::vector<std::string> damaged = {
      "",
      "{not json",
      good.substr(0, good.size() / 2),
      "[]",
      R"({"channels": [], "scheduled": {}, "displayed": [], "opened": null})",
      R"({"channels": [{"id": 0}], "scheduled": [], "displayed": [], "opened": null})",
      R"({"channels": [], "scheduled": [{"id": 99999999999, "channel": "0", "title": "",
          "text": "", "smallIcon": "", "largeIcon": "", "fireTime": 1, "intentData": ""}],
          "displayed": [], "opened": null})",
      R"({"channels": [], "scheduled": [{"id": 18446744073709551615, "channel": "0",
          "title": "", "text": "", "smallIcon": "", "largeIcon": "", "fireTime": 1,
          "intentData": ""}], "displayed": [], "opened": null})",
      R"({"channels": [], "scheduled": [], "displayed": [], "opened": 5})",
      R"({"channels": [], "scheduled": [], "displayed": []})",
  };
  for (const auto& text : damaged) {
    SCOPED_TRACE(text);
    ASSERT_TRUE(engine::AtomicFile::WriteText(FilePath(), text));
    SimulateRestart();
    engine::Log::Clear();
    auto& c = Client();
    // One bad entry empties the whole state; nothing is salvaged from the sound parts of the file.
    EXPECT_TRUE(c.ScheduledNotifications().empty());
    EXPECT_TRUE(c.DisplayedNotifications().empty());
    EXPECT_FALSE(c.GetNotificationChannel("0"));
    EXPECT_FALSE(c.GetLastNotificationIntent());
    RunFrames(1);
  }
  ASSERT_TRUE(engine::AtomicFile::WriteText(FilePath(), "{not json"));
  SimulateRestart();
  EXPECT_TRUE(Client().ScheduledNotifications().empty());
  EXPECT_TRUE(engine::Log::Contains("notifications.json"));

  // These sends write over the damaged file, and the restart shows that the new one reads back.
  ScheduleThree();
  SimulateRestart();
  EXPECT_EQ(Client().ScheduledNotifications().size(), 3u);
}

TEST_F(LocalNotificationsTest, TextsSurviveTheFileExactly) {
  // Emoji with joiners and variation selectors, and a leading space.
  const std::string title = "\u26A1\uFE0F\U0001F525Play NOW!\u26A1\uFE0F\U0001F525";
  const std::string text = " \U0001F64D\u200D\u2642\uFE0FYou need to rescue hostages.";
  Client().RegisterNotificationChannel({"0", "defaultChannel", 3, "Come play the game"});
  ASSERT_TRUE(Client().SendNotificationWithExplicitID(
      {title, text, "icon_0", "icon_1", now + kDay, ""}, "0", 4));
  SimulateRestart();
  auto scheduled = Client().ScheduledNotifications();
  ASSERT_EQ(scheduled.size(), 1u);
  // Compares bytes, so dropping a joiner or variation selector would fail even if the text looked
  // the same.
  EXPECT_EQ(scheduled[0].notification.title, title);
  EXPECT_EQ(scheduled[0].notification.text, text);
}

}  // namespace
