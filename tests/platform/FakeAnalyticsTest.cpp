/*
 * Checks the analytics double in its two roles: a dependency check answered when the test says so,
 * and a record of logged events. The answer runs the continuation on another thread, as code under
 * test must expect, and work meant for the main thread waits for the next frame.
 */
#include <atomic>
#include <stdexcept>
#include <string>
#include <thread>
#include <variant>

#include "platform/testing/FakeAnalytics.h"
#include "support/EngineFixture.h"

using platform::DependencyStatus;
using platform::IAnalytics;
using platform::fakes::FakeAnalytics;

namespace {

class FakeAnalyticsTest : public testing_support::EngineFixture {};

TEST_F(FakeAnalyticsTest, AnswersTheCheckOnDemandOnAnotherThread) {
  FakeAnalytics analytics;
  EXPECT_FALSE(analytics.AnswerDependencyCheck());
  // A default id belongs to no thread, so the value shows whether the continuation has run yet.
  std::thread::id answeredOn;
  std::atomic<bool> flag{false};
  analytics.CheckAndFixDependenciesAsync([&](DependencyStatus) {
    answeredOn = std::this_thread::get_id();
    analytics.DefaultApp();
    // Posted work runs with the next frame, which is why the flag is still false right after the
    // answer.
    engine::MainThread::Post([&] { flag = true; });
  });
  EXPECT_EQ(answeredOn, std::thread::id());
  ASSERT_TRUE(analytics.AnswerDependencyCheck(DependencyStatus::UnavailableOther));
  EXPECT_NE(answeredOn, std::thread::id());
  EXPECT_NE(answeredOn, std::this_thread::get_id());
  EXPECT_FALSE(flag);
  RunFrames(1);
  EXPECT_TRUE(flag);
  EXPECT_FALSE(analytics.AnswerDependencyCheck());  // answered once
}

TEST_F(FakeAnalyticsTest, AFailingDefaultAppEndsTheContinuation) {
  FakeAnalytics analytics;
  // The failing call leaves the continuation early, before reachedEnd is set, and the error does
  // not surface in the test.
  analytics.defaultAppFails = true;
  bool reachedEnd = false;
  analytics.CheckAndFixDependenciesAsync([&](DependencyStatus) {
    analytics.DefaultApp();
    reachedEnd = true;
  });
  analytics.AnswerDependencyCheck();
  EXPECT_FALSE(reachedEnd);
  EXPECT_EQ(analytics.recorder.Count("DefaultApp"), 1);
}

TEST_F(FakeAnalyticsTest, RecordsEventsAndThrowsWhenTold) {
  FakeAnalytics analytics;
  IAnalytics& a = analytics;
  a.LogEvent("rew_ad_viewed");
  a.LogEvent(IAnalytics::kEventLevelUp, {{"level", 4}, {"character", "player"}});
  EXPECT_EQ(analytics.EventNames(), (std::vector<std::string>{"rew_ad_viewed", "level_up"}));
  const auto* levelUp = analytics.LastEvent("level_up");
  ASSERT_NE(levelUp, nullptr);
  // The literal 4 is stored as a 64-bit integer; std::get with any other type would throw.
  EXPECT_EQ(std::get<std::int64_t>(levelUp->Find("level")->value), 4);
  EXPECT_EQ(std::get<std::string>(levelUp->Find("character")->value), "player");
  EXPECT_EQ(levelUp->Find("tot_kills"), nullptr);

  analytics.recorder.FailOn("LogEvent");
  EXPECT_THROW(a.LogEvent("fourvsfour_won"), std::runtime_error);
  // The failed event is missing from the events but still counts as the third recorded call.
  EXPECT_EQ(analytics.CountEvents("fourvsfour_won"), 0);
  EXPECT_EQ(analytics.recorder.Count("LogEvent"), 3);
}

}  // namespace
