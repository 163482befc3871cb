/*
 * Checks the analytics events the game sends, the start-up of the cloud services, the hang
 * watchdog and the crash test hook. The event helpers are static and reach their client through
 * Services, so the fixture registers a fake there and the tests read back what it recorded.
 * Start-up and watchdog are components, so their tests load scenes. They also share static state
 * such as IsInitialized.
 */
#include <memory>
#include <stdexcept>
#include <string>

#include "core/RemoteValueFetch.h"
#include "engine/Engine.h"
#include "platform/Services.h"
#include "platform/testing/FakeAnalytics.h"
#include "platform/testing/NativeBridgeDouble.h"
#include "services/CrashTesterFirebaseTorvik.h"
#include "services/DontReportAnrTest.h"
#include "services/FireBaseEventsManagerTorvik.h"
#include "services/FireBaseInitializer.h"
#include "support/EngineFixture.h"

using namespace engine;
using Events = FireBaseEventsManagerTorvik;

namespace {

class Analytics : public testing_support::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    client = std::make_shared<platform::fakes::FakeAnalytics>();
    platform::Services::Set<platform::IAnalytics>(client);
  }
  // An empty string stands for no event yet, because calling back() on an empty list is undefined.
  std::string Last() { return client->events.empty() ? "" : client->events.back().name; }
  std::shared_ptr<platform::fakes::FakeAnalytics> client;
};

// Level numbers are padded to two digits, so 9 becomes level_09 while 10 stays as it is. Names are
// compared letter for letter, capitals included, since analytics treats a changed spelling as a
// different event.
TEST_F(Analytics, EventNames) {
  Events::CampaignModeLevelStarted(9);
  EXPECT_EQ(Last(), "level_09");
  Events::CampaignModeLevelStarted(10);
  EXPECT_EQ(Last(), "level_10");
  Events::CampaignModeLevelStarted(1);
  EXPECT_EQ(Last(), "level_01");
  // The helpers take no arguments, so plain function pointers let one loop cover them.
  struct Named {
    void (*send)();
    const char* name;
  } plain[] = {{Events::RewardedAdViewed, "rew_ad_viewed"},
               {Events::RewardedAdViewFailed, "rew_ad_failed"},
               {Events::FourVsFourStarted, "foufvsfour_started"},
               {Events::FourVsFourWon, "fourvsfour_won"},
               {Events::FourVsFourLost, "fourvsfour_lost"},
               {Events::SkinUnlocked, "skin_unlocked"},
               {Events::RewardDoubled, "reward_doubled"},
               {Events::LifeAddedInLevel, "level_life_add"},
               {Events::LifeAddedIn4vs4, "fourvfour_life_add"},
               {Events::CameFromNotification, "Came_from_noti"}};
  for (const auto& e : plain) {
    e.send();
    EXPECT_EQ(Last(), e.name);
  }
  Events::MapSelected("dirtmap");
  EXPECT_EQ(Last(), "Map_Selected_dirtmap");
  Events::SetLanguage("English");
  EXPECT_EQ(Last(), "Language_English");
  Events::NewGunUnlocked("AK47");
  EXPECT_EQ(Last(), "AK47_unlocked");
  Events::LogCustomEvent("Dirt_rain_Played");
  EXPECT_EQ(Last(), "Dirt_rain_Played");
}

// Certain return counts have an event name and the others give an empty string.
// PlayersTotalReturns must treat the empty string as nothing to send, which the unchanged event
// count for 12 proves.
TEST_F(Analytics, ReturnCountsAndFrameRateBuckets) {
  for (int val : {0, 5, 9, 10, 15, 45})
    EXPECT_EQ(Events::ReturnsEventName(val), "came_" + std::to_string(val) + "_times");
  for (int val : {11, 12, 50, 55}) EXPECT_EQ(Events::ReturnsEventName(val), "");
  const std::size_t before = client->events.size();
  Events::PlayersTotalReturns(12);
  EXPECT_EQ(client->events.size(), before);
  Events::PlayersTotalReturns(0);
  EXPECT_EQ(Last(), "came_0_times");
  // The bounds are strict: 51 is above 50, but 50 itself falls to fps_above_40. In the same way 25
  // counts as above 20, and 20 as below 20.
  struct Case {
    int fps;
    const char* name;
  } cases[] = {{51, "fps_above_50"}, {41, "fps_above_40"}, {36, "fps_above_35"},
               {31, "fps_above_30"}, {26, "fps_above_25"}, {25, "fps_above_20"},
               {21, "fps_above_20"}, {20, "fps_below_20"}, {50, "fps_above_40"}};
  for (const auto& c : cases) {
    Events::TrackFrameRate(c.fps);
    EXPECT_EQ(Last(), c.name) << c.fps;
  }
}

// The grenade's price is taken from the remote values when the event is sent, so the test sets it
// first. std::get throws if a parameter has another type, which means these lines check that
// numbers travel as 64-bit integers as well as their values.
TEST_F(Analytics, StandardEventsCarryTheirParameters) {
  RemoteValueFetch::GrenadePrice = 20;
  Events::BoughtGrenade();
  const auto* spend = client->LastEvent(platform::IAnalytics::kEventSpendVirtualCurrency);
  // A fatal check, because the lines below dereference the pointer.
  ASSERT_NE(spend, nullptr);
  EXPECT_EQ(std::get<std::string>(spend->Find(platform::IAnalytics::kParameterItemName)->value),
            "Grenade");
  EXPECT_EQ(std::get<std::int64_t>(spend->Find(platform::IAnalytics::kParameterValue)->value), 20);
  EXPECT_EQ(std::get<std::string>(
                spend->Find(platform::IAnalytics::kParameterVirtualCurrencyName)->value),
            "Cash");
  Events::LevelGameFinished(12, 7);
  const auto* level = client->LastEvent(platform::IAnalytics::kEventLevelUp);
  ASSERT_NE(level, nullptr);
  EXPECT_EQ(std::get<std::int64_t>(level->Find(platform::IAnalytics::kParameterLevel)->value), 12);
  EXPECT_EQ(std::get<std::string>(level->Find(platform::IAnalytics::kParameterCharacter)->value),
            "player");
  EXPECT_EQ(std::get<std::int64_t>(level->Find("tot_kills")->value), 7);
}

// Analytics must not disturb play, so a client that fails on LogEvent may not let an exception
// reach the caller. The four calls cover events with and without parameters.
TEST_F(Analytics, AFailingClientStopsNoCaller) {
  client->recorder.FailOn("LogEvent");
  EXPECT_NO_THROW(Events::RewardedAdViewed());
  EXPECT_NO_THROW(Events::LevelGameFinished(3, 4));
  EXPECT_NO_THROW(Events::BoughtGrenade());
  EXPECT_NO_THROW(Events::TrackFrameRate(60));
}

// The answer given is an unavailable status and the flag still goes up, so a raised flag does not
// mean that the services were found in order.
TEST_F(Analytics, TheStartUpCheckRaisesTheFlagFromItsWorkerThread) {
  LoadScene("Splash",
            [](Scene&) { GameObject::Create("Init")->AddComponent<FireBaseInitializer>(); });
  EXPECT_FALSE(FireBaseInitializer::IsInitialized);
  ASSERT_TRUE(client->AnswerDependencyCheck(platform::DependencyStatus::UnavailableOther));
  EXPECT_TRUE(FireBaseInitializer::IsInitialized);
}

// Here the check is answered, but creating the default app throws. The flag must stay down,
// because code that waits for it goes on to use that app.
TEST_F(Analytics, AThrowingDefaultAppLeavesTheFlagDown) {
  client->defaultAppFails = true;
  LoadScene("Splash",
            [](Scene&) { GameObject::Create("Init")->AddComponent<FireBaseInitializer>(); });
  ASSERT_TRUE(client->AnswerDependencyCheck());
  EXPECT_FALSE(FireBaseInitializer::IsInitialized);
}

// Four components are made over two visits, two on each object. The native watchdog is created
// once for the whole run and started once per visit, so the duplicate on each object must add
// neither a create nor a start.
TEST_F(Analytics, TheWatchdogIsCreatedOnceAndStartedByEachHomePage) {
  auto bridge = std::make_shared<platform::NativeBridgeDouble>();
  platform::Services::Set<platform::INativeBridge>(bridge);
  for (int visit = 0; visit < 2; ++visit)
    LoadScene("Home" + std::to_string(visit), [](Scene&) {
      GameObject* g = GameObject::Create("Anr");
      g->AddComponent<DontReportAnrTest>()->IsHomePageInstance = true;
      // A second copy in the same scene removes only itself.
      g->AddComponent<DontReportAnrTest>()->IsHomePageInstance = true;
    });
  EXPECT_EQ(bridge->CountOf("ANRSupervisor", "create"), 1);
  EXPECT_EQ(bridge->CountOf("ANRSupervisor", "start"), 2);
  DontReportAnrTest::GetInstance()->OnTestButtonClicked();
  EXPECT_EQ(bridge->CountOf("ANRSupervisor", "generateANROnMainThreadTEST"), 1);
  DontReportAnrTest::GetInstance()->StopTestingANR();
  EXPECT_EQ(bridge->CountOf("ANRSupervisor", "stop"), 1);
}

// After the first call the hook throws on every 121st: 1, 122 and 243, with the next due at 364,
// beyond the loop. Comparing the whole list also proves that the calls between them do not throw.
// Another exception type would escape the catch and fail the test.
TEST_F(Analytics, TheCrashHookRaisesOnCallsOneAnd122And243) {
  CrashTesterFirebaseTorvik hook;
  std::vector<int> raised;
  for (int call = 1; call <= 250; ++call) {
    try {
      hook.throwExceptionEvery60Updates();
    } catch (const std::runtime_error& e) {
      EXPECT_STREQ(e.what(), "test exception please ignore");
      raised.push_back(call);
    }
  }
  EXPECT_EQ(raised, (std::vector{1, 122, 243}));
}

}  // namespace
