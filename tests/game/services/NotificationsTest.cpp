/*
 * Checks the daily reminders the game schedules and the report it sends when a reminder launched
 * it. Loading a menu creates the manager, which schedules fifteen notifications with the client
 * double and listens for arrivals; an arrival makes it schedule the whole set again from the
 * current time. Time comes from the fixture's own clock, so a test moves it by changing `now`.
 */
#include <memory>
#include <set>
#include <string>

#include "engine/Engine.h"
#include "platform/Services.h"
#include "platform/testing/FakeAnalytics.h"
#include "platform/testing/NotificationsDouble.h"
#include "services/PushNotificationManager.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

class Notifications : public testing_support::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    // The clock reads the member at each call, so adding to `now` is enough to move time.
    Clock::Set([this] { return now; });
    client = std::make_shared<platform::NotificationsDouble>();
    analytics = std::make_shared<platform::fakes::FakeAnalytics>();
    platform::Services::Set<platform::INotifications>(client);
    platform::Services::Set<platform::IAnalytics>(analytics);
  }
  void TearDown() override {
    // The clock holds a lambda that points at this fixture, so it has to be removed before the
    // fixture is destroyed.
    Clock::Set(nullptr);
    EngineFixture::TearDown();
  }
  void LoadMenu(const std::string& name = "menu") {
    LoadScene(name, [](Scene&) {
      GameObject::Create("Notifications")->AddComponent<PushNotificationManager>();
    });
  }
  // Fifteen pending, ids 0 to 14, one a day from `from`, on channel "0", each one of the four
  // messages.
  void ExpectFifteenFrom(double from) {
    const auto pending = client->ScheduledNotifications();
    ASSERT_EQ(pending.size(), 15u);
    // A set, because any of the four titles may fall on any day. Some literals are split since a
    // hex escape takes in every hex digit after it: without the break, the C of "Come" would be
    // read as part of the byte.
    const std::set<std::string> titles = {
        "\xE2\x9A\xA1\xEF\xB8\x8F\xF0\x9F\x94\xA5Play NOW!\xE2\x9A\xA1\xEF\xB8\x8F\xF0\x9F\x94\xA5",
        "\xE2\x9A\xA1\xEF\xB8\x8F\xF0\x9F\x94\xA5Get "
        "ready!\xE2\x9A\xA1\xEF\xB8\x8F\xF0\x9F\x94\xA5",
        "\xF0\x9F\x92\xA5\xF0\x9F\x94\xA5"
        "Come back!\xF0\x9F\x92\xA5\xF0\x9F\x94\xA5",
        "\xF0\x9F\x92\xA5\xF0\x9F\x94\xA5 Are You Serious?\xF0\x9F\x92\xA5\xF0\x9F\x94\xA5"};
    for (int i = 0; i < 15; ++i) {
      EXPECT_EQ(pending[i].id, i);
      EXPECT_EQ(pending[i].channelId, "0");
      // The first reminder is a full day away and the last, with id 14, is 15 * 86400 = 1,296,000
      // seconds after `from`.
      EXPECT_DOUBLE_EQ(pending[i].notification.fireTime, from + 86400.0 * (i + 1));
      EXPECT_TRUE(titles.count(pending[i].notification.title)) << pending[i].notification.title;
      EXPECT_EQ(pending[i].notification.smallIcon, "icon_0");
      EXPECT_EQ(pending[i].notification.largeIcon, "icon_1");
    }
    const auto channel = client->GetNotificationChannel("0");
    ASSERT_TRUE(channel);
    EXPECT_EQ(channel->name, "defaultChannel");
    EXPECT_EQ(channel->description, "Come play the game");
    EXPECT_EQ(channel->importance, 3);
  }

  double now = 1'750'000'000.0;
  std::shared_ptr<platform::NotificationsDouble> client;
  std::shared_ptr<platform::fakes::FakeAnalytics> analytics;
};

TEST_F(Notifications, FifteenDailyRemindersRescheduledOnArrival) {
  LoadMenu();
  ExpectFifteenFrom(now);
  auto* manager = FindObjectOfType<PushNotificationManager>();
  ASSERT_EQ(manager->_notificationsData.size(), 4u);
  EXPECT_EQ(manager->_notificationsData[1].Description,
            " \xF0\x9F\x99\x8D\xE2\x80\x8D\xE2\x99\x82\xEF\xB8\x8F\xF0\x9F\x99\x8D\xE2\x80\x8D\xE2"
            "\x99\x80\xEF\xB8\x8FYou need to rescue hostages.");
  EXPECT_EQ(manager->_notificationsData[2].Description,
            " This is the best time for sniper.\xF0\x9F\x91\x8A\xF0\x9F\x91\x8A");

  // Two hours later the first reminder arrives. All fifteen must move by two hours and replace the
  // old set, so the count stays at fifteen, and the one that arrived must not stay on display.
  now += 2 * 3600.0;
  client->Receive(client->ScheduledNotifications().front());
  ExpectFifteenFrom(now);
  EXPECT_TRUE(client->DisplayedNotifications().empty());
}

// Each load creates another manager. If their listeners piled up, one arrival would be handled
// three times.
TEST_F(Notifications, ReloadsLeaveOneListenerAndFifteenPending) {
  LoadMenu("menu");
  LoadMenu("menu2");
  LoadMenu("menu3");
  EXPECT_EQ(client->receivedListenerCount(), 1u);
  now += 3600.0;
  client->Receive(client->ScheduledNotifications().front());
  ExpectFifteenFrom(now);
}

// The event is due five seconds after the start: absent at 4.9 and sent by 5.1. The launch record
// is still there when the second menu loads, so the manager has to remember that it was reported.
TEST_F(Notifications, LaunchFromANotificationIsReportedOnceAfterFiveSeconds) {
  client->launchIntent = platform::NotificationRecord{3, "0", {}};
  LoadMenu();
  RunSeconds(4.9f);
  EXPECT_EQ(analytics->CountEvents("Came_from_noti"), 0);
  RunSeconds(0.2f);
  EXPECT_EQ(analytics->CountEvents("Came_from_noti"), 1);
  LoadMenu("menu2");
  RunSeconds(6.f);
  EXPECT_EQ(analytics->CountEvents("Came_from_noti"), 1);
}

// No launch record is set, and six seconds is past the moment at which a report would go out.
TEST_F(Notifications, NormalLaunchSendsNothing) {
  LoadMenu();
  RunSeconds(6.f);
  EXPECT_EQ(analytics->CountEvents("Came_from_noti"), 0);
}

}  // namespace
