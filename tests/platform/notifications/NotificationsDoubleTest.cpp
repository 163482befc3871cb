/*
 * Checks the in-memory notification double: it logs each call with its arguments, keeps a working
 * schedule and display, and can be told to fail or throw by method name. The tests call it through
 * the interface reference from Services and script or inspect it through fake, which is the same
 * object.
 */
#include "platform/testing/NotificationsDouble.h"

#include <stdexcept>
#include <vector>

#include "platform/Services.h"
#include "support/EngineFixture.h"

using namespace platform;

namespace {

class NotificationsDoubleTest : public testing_support::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    Services::Set<INotifications>(fake);
  }
  std::shared_ptr<NotificationsDouble> fake = std::make_shared<NotificationsDouble>();
};

TEST_F(NotificationsDoubleTest, RecordsCallsAndKeepsWhatSucceeded) {
  auto& n = Services::Get<INotifications>();
  n.RegisterNotificationChannel({"0", "defaultChannel", 3, "Come play the game"});
  // Fire time 20 is sent before 10, so the order checked below cannot be the sending order.
  EXPECT_TRUE(n.SendNotificationWithExplicitID({"t", "x", "icon_0", "icon_1", 20, ""}, "0", 1));
  EXPECT_TRUE(n.SendNotificationWithExplicitID({"t", "x", "icon_0", "icon_1", 10, ""}, "0", 0));
  ASSERT_EQ(n.ScheduledNotifications().size(), 2u);
  EXPECT_EQ(n.ScheduledNotifications()[0].id, 0) << "in fire-time order";
  n.CancelAllScheduledNotifications();
  EXPECT_TRUE(n.ScheduledNotifications().empty());

  EXPECT_EQ(fake->script.CountOf("SendNotificationWithExplicitID"), 2);
  // Calls are logged in the order made: the registration is entry 0 and the first send entry 1,
  // with channel "0" and id 1 as "0,1".
  EXPECT_EQ(fake->script.calls()[0].method, "RegisterNotificationChannel");
  EXPECT_EQ(fake->script.calls()[1].args, "0,1");
}

TEST_F(NotificationsDoubleTest, ScriptedFailureChangesNothingAndThrowReachesTheCaller) {
  auto& n = Services::Get<INotifications>();
  n.RegisterNotificationChannel({"0", "c", 3, ""});
  // The 1 limits the failure to a single call, so the same send succeeds right after.
  fake->script.FailOn("SendNotificationWithExplicitID", 1);
  EXPECT_FALSE(n.SendNotificationWithExplicitID({}, "0", 0));
  EXPECT_TRUE(n.ScheduledNotifications().empty());
  EXPECT_TRUE(n.SendNotificationWithExplicitID({}, "0", 0)) << "failed only once";

  fake->script.ThrowOn("CancelAllDisplayedNotifications");
  EXPECT_THROW(n.CancelAllDisplayedNotifications(), std::runtime_error);
  fake->script.ClearScript();
  EXPECT_NO_THROW(n.CancelAllDisplayedNotifications());

  // With an intent in place, the empty answer below can only come from the scripted failure.
  fake->launchIntent = NotificationRecord{3, "0", {}};
  fake->script.FailOn("GetLastNotificationIntent");
  EXPECT_FALSE(n.GetLastNotificationIntent());
}

TEST_F(NotificationsDoubleTest, ReceiveDisplaysAndRaisesToCurrentListeners) {
  auto& n = Services::Get<INotifications>();
  std::vector<int> heard;
  int token = n.AddNotificationReceivedListener(
      [&](const NotificationRecord& r) { heard.push_back(r.id); });
  fake->Receive({4, "0", {}});
  n.RemoveNotificationReceivedListener(token);
  // Sent after the listener is gone: it is still displayed, making two, but heard keeps only the
  // 4.
  fake->Receive({5, "0", {}});
  EXPECT_EQ(heard, (std::vector<int>{4}));
  EXPECT_EQ(n.DisplayedNotifications().size(), 2u);
  EXPECT_EQ(fake->receivedListenerCount(), 0u);
}

}  // namespace
