/*
 * Follows a simulated rewarded-video network through initialising, filling, showing and closing.
 * The fixture turns each event into a string in one list, so a test can compare both what happened
 * and in which order. Time is advanced by hand in real seconds or frames, and waits are placed
 * just before and just after a delay. The later tests cover consent, metadata and the application
 * key, which is read from a settings file under a data root that a test can move.
 */
#include <filesystem>
#include <fstream>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "platform/LocalAdNetwork.h"
#include "platform/Services.h"
#include "support/EngineFixture.h"

using platform::AdError;
using platform::AdUnit;
using platform::IAdNetwork;
using platform::LocalAdNetwork;

namespace {

constexpr const char* kKey = "0badf00d";

// A local network whose events are written down in the order they arrive.
class LocalAdNetworkTest : public testing_support::EngineFixture {
 protected:
  // The engine is set up before the network is created, and TearDown goes the other way: the
  // network is released while the engine is still there.
  void SetUp() override {
    EngineFixture::SetUp();
    ads = std::make_shared<LocalAdNetwork>();
    ads->RewardedVideoRewarded().Add([this] { events.push_back("rewarded"); });
    ads->RewardedVideoClosed().Add([this] { events.push_back("closed"); });
    ads->RewardedVideoShowFailed().Add(
        [this](const AdError& e) { events.push_back("failed " + std::to_string(e.code)); });
    ads->RewardedVideoAvailabilityChanged().Add(
        [this](bool ready) { events.push_back(ready ? "ready" : "not ready"); });
  }
  void TearDown() override {
    ads.reset();
    EngineFixture::TearDown();
  }
  // Leaves one video ready and the event list empty, so tests that start here don't see the first
  // "ready".
  void InitAndFill() {
    ads->Init(kKey, {AdUnit::RewardedVideo});
    RunRealSeconds(LocalAdNetwork::kFillSeconds + 0.1f);
    ASSERT_TRUE(ads->IsRewardedVideoAvailable());
    events.clear();
  }

  std::shared_ptr<LocalAdNetwork> ads;
  std::vector<std::string> events;
};

using Events = std::vector<std::string>;

TEST_F(LocalAdNetworkTest, IsTheDefaultServiceAndAResetGivesAFreshOne) {
  auto first = platform::Services::Shared<IAdNetwork>();
  EXPECT_NE(dynamic_cast<LocalAdNetwork*>(first.get()), nullptr);
  engine::Runtime::Reset();
  // The old pointer is still held here, so the new object can't reuse its address and the
  // comparison proves a fresh instance.
  EXPECT_NE(platform::Services::Shared<IAdNetwork>(), first);
}

TEST_F(LocalAdNetworkTest, FillsAVideoAfterTheFillDelayOnTheRealClockEvenWhenTheGameIsPaused) {
  engine::Time::timeScale = 0.f;
  ads->Init(kKey, {AdUnit::RewardedVideo});
  EXPECT_FALSE(ads->IsRewardedVideoAvailable());
  RunRealSeconds(LocalAdNetwork::kFillSeconds - 0.1f);
  EXPECT_FALSE(ads->IsRewardedVideoAvailable());
  RunRealSeconds(0.2f);
  EXPECT_TRUE(ads->IsRewardedVideoAvailable());
  EXPECT_EQ(events, Events{"ready"});
}

TEST_F(LocalAdNetworkTest, WatchedVideoRewardsThenClosesAndTheNextOneLoads) {
  InitAndFill();
  engine::Time::timeScale = 0.f;  // a pause menu does not hold the video back
  ads->ShowRewardedVideo();
  EXPECT_TRUE(ads->isShowing());
  EXPECT_FALSE(ads->IsRewardedVideoAvailable());
  RunRealSeconds(LocalAdNetwork::kVideoSeconds - 0.1f);
  // Showing takes the loaded video, so availability drops at once; the reward has to wait for the
  // full length.
  EXPECT_EQ(events, Events{"not ready"});
  RunRealSeconds(0.2f);
  EXPECT_EQ(events, (Events{"not ready", "rewarded", "closed"}));
  EXPECT_FALSE(ads->isShowing());
  RunRealSeconds(LocalAdNetwork::kFillSeconds + 0.1f);
  EXPECT_TRUE(ads->IsRewardedVideoAvailable());
}

TEST_F(LocalAdNetworkTest, ClosingEarlyClosesWithoutReward) {
  InitAndFill();
  ads->ShowRewardedVideo();
  RunRealSeconds(10.f);
  ASSERT_TRUE(ads->CloseEarly());
  EXPECT_FALSE(ads->isShowing());
  EXPECT_EQ(events, Events{"not ready"});  // the close arrives with the next frame
  RunFrames(1);
  EXPECT_EQ(events, (Events{"not ready", "closed"}));
  // Runs on for a whole video length, so a reward still pending from the closed video would show
  // up.
  RunRealSeconds(LocalAdNetwork::kVideoSeconds);
  EXPECT_EQ(std::count(events.begin(), events.end(), "rewarded"), 0);
  EXPECT_FALSE(ads->CloseEarly());
}

TEST_F(LocalAdNetworkTest, ShowWithoutAPlayableVideoFailsOnTheNextFrame) {
  // Before initialisation, while loading, while another video plays.
  ads->ShowRewardedVideo();
  EXPECT_TRUE(events.empty());
  RunFrames(1);
  // The three codes tell the cases apart: 508 for no initialisation, 509 for no video loaded yet,
  // 510 for a video already playing.
  EXPECT_EQ(events, Events{"failed 508"});

  events.clear();
  ads->Init(kKey, {AdUnit::RewardedVideo});
  ads->ShowRewardedVideo();
  RunFrames(1);
  EXPECT_EQ(events, Events{"failed 509"});

  RunRealSeconds(LocalAdNetwork::kFillSeconds);
  ads->ShowRewardedVideo();
  // Drops the events of the fill and of the first show, so only the second call's failure is
  // compared.
  events.clear();
  ads->ShowRewardedVideo();
  RunFrames(1);
  EXPECT_EQ(events, Events{"failed 510"});
  EXPECT_TRUE(ads->isShowing());
}

TEST_F(LocalAdNetworkTest, WithoutTheRewardedUnitNothingLoads) {
  // With only a banner unit requested, an explicit load has no effect and a show fails with the
  // same 508 as before initialisation.
  ads->Init(kKey, {AdUnit::Banner});
  ads->LoadRewardedVideo();
  RunRealSeconds(10.f);
  EXPECT_FALSE(ads->IsRewardedVideoAvailable());
  ads->ShowRewardedVideo();
  RunFrames(1);
  EXPECT_EQ(events, Events{"failed 508"});
}

TEST_F(LocalAdNetworkTest, ApplicationPauseHoldsTheVideoUntilResumed) {
  InitAndFill();
  ads->ShowRewardedVideo();
  RunRealSeconds(20.f);
  ads->OnApplicationPause(true);
  // The 60 s in the background don't count. 20 + 9.9 = 29.9 s of play leaves the video on screen,
  // and 30.1 s ends it.
  RunRealSeconds(60.f);
  EXPECT_TRUE(ads->isShowing());
  ads->OnApplicationPause(false);
  RunRealSeconds(9.9f);
  EXPECT_TRUE(ads->isShowing());
  RunRealSeconds(0.2f);
  EXPECT_EQ(events, (Events{"not ready", "rewarded", "closed"}));
}

TEST_F(LocalAdNetworkTest, NoFillWhileOfflineThenFillsOnceOnline) {
  engine::Application::SetInternetReachability(engine::NetworkReachability::NotReachable);
  ads->Init(kKey, {AdUnit::RewardedVideo});
  RunRealSeconds(20.f);
  EXPECT_FALSE(ads->IsRewardedVideoAvailable());
  engine::Application::SetInternetReachability(
      engine::NetworkReachability::ReachableViaCarrierDataNetwork);
  // One fill delay after the connection returns is enough, without another Init or load call.
  RunRealSeconds(LocalAdNetwork::kFillSeconds + 0.1f);
  EXPECT_TRUE(ads->IsRewardedVideoAvailable());
}

TEST_F(LocalAdNetworkTest, AHandlerThatThrowsDoesNotStopTheOthers) {
  // Added beside the fixture's own handler; the close event must still follow, and the error text
  // must reach the log.
  ads->RewardedVideoRewarded().Add([] { throw std::runtime_error("feature bug"); });
  InitAndFill();
  ads->ShowRewardedVideo();
  RunRealSeconds(LocalAdNetwork::kVideoSeconds + 0.1f);
  EXPECT_EQ(events, (Events{"not ready", "rewarded", "closed"}));
  EXPECT_TRUE(engine::Log::Contains("feature bug"));
}

TEST_F(LocalAdNetworkTest, KeepsConsentAndMetaData) {
  EXPECT_FALSE(ads->consent().has_value());
  ads->SetConsent(false);
  ads->SetMetaData(IAdNetwork::kDoNotSellKey, "true");
  ads->SetMetaData(IAdNetwork::kDoNotSellKey, "false");
  // Comparing the optional with false holds only if a value was stored, so a refusal is distinct
  // from never having asked. For metadata, the last value written wins and an unknown key reads as
  // an empty string.
  EXPECT_EQ(ads->consent(), false);
  EXPECT_EQ(ads->metaData("do_not_sell"), "false");
  EXPECT_EQ(ads->metaData("other"), "");
}

// Looks for the text anywhere in a line, so a key inside a longer message is found. The text must
// not be empty, since an empty string matches every line.
bool LogMentions(const std::string& text) {
  for (const auto& line : engine::Log::Lines())
    if (line.text.find(text) != std::string::npos) return true;
  return false;
}

TEST_F(LocalAdNetworkTest, ShippedSettingHoldsAWellFormedKey) {
  std::string key = IAdNetwork::ApplicationKeyFromSettings();
  EXPECT_TRUE(LocalAdNetwork::IsWellFormedKey(key)) << "ad_application_key in data/settings.json";
  ads->Init(key, {AdUnit::RewardedVideo});
  EXPECT_TRUE(ads->isInitialised());
  EXPECT_FALSE(LogMentions(key));
}

// The key is read from settings.json of the data root and never reaches the log, whether the
// initialisation works or not.
struct KeyCase {
  const char* name;
  const char* key;
  bool valid;
};
// GoogleTest calls this to print a parameter; without it the struct would be shown as raw bytes.
void PrintTo(const KeyCase& c, std::ostream* os) {
  *os << c.name;
}
class AdKeySetting : public LocalAdNetworkTest, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(AdKeySetting, IsReadFromTheSettingAndNeverLogged) {
  auto [name, key, valid] = GetParam();
  std::filesystem::path root = std::filesystem::path(dataDir()) / "root";
  std::filesystem::create_directories(root);
  // The temporary stream closes at the end of this statement, so the file is complete before the
  // settings are reloaded. The data root has to be moved before the reload too.
  std::ofstream(root / "settings.json") << R"({"ad_application_key": ")" << key << R"("})";
  engine::Application::SetDataRoot(root.string());
  platform::PlatformSettings::Reload();

  EXPECT_EQ(IAdNetwork::ApplicationKeyFromSettings(), key);
  ads->Init(IAdNetwork::ApplicationKeyFromSettings(), {AdUnit::RewardedVideo});
  EXPECT_EQ(ads->isInitialised(), valid);
  RunRealSeconds(LocalAdNetwork::kFillSeconds + 0.1f);
  EXPECT_EQ(ads->IsRewardedVideoAvailable(), valid);
  EXPECT_EQ(engine::Log::Contains("initialisation failed"), !valid);
  EXPECT_FALSE(LogMentions(key));
  ads->Init(key, {AdUnit::RewardedVideo});  // a second call is refused, still without the key
  EXPECT_FALSE(LogMentions(key));
}

// A valid key is exactly eight lowercase hex digits. Each other case breaks one rule: letter case,
// seven digits, nine digits, or a "g". The lambda puts the case name into the test name.
INSTANTIATE_TEST_SUITE_P(Keys, AdKeySetting,
                         ::testing::Values(KeyCase{"WellFormed", "0badf00d", true},
                                           KeyCase{"UpperCase", "0BADF00D", false},
                                           KeyCase{"TooShort", "0badf00", false},
                                           KeyCase{"TooLong", "0badf00dd", false},
                                           KeyCase{"NotHex", "0badg00d", false}),
                         [](const auto& info) { return std::string(info.param.name); });

// The directory exists but holds no settings.json, so this covers a missing file rather than a
// missing root.
TEST_F(LocalAdNetworkTest, MissingSettingGivesAnEmptyKeyAndNoInitialisation) {
  std::filesystem::path root = std::filesystem::path(dataDir()) / "empty-root";
  std::filesystem::create_directories(root);
  engine::Application::SetDataRoot(root.string());
  platform::PlatformSettings::Reload();
  EXPECT_EQ(IAdNetwork::ApplicationKeyFromSettings(), "");
  ads->Init(IAdNetwork::ApplicationKeyFromSettings(), {AdUnit::RewardedVideo});
  EXPECT_FALSE(ads->isInitialised());
  EXPECT_TRUE(engine::Log::Contains("no application key"));
}

}  // namespace
