/*
 * Checks the advertising double that other tests rely on. It can take the place of the real
 * service, writes down each call, answers from plain fields, throws on request and raises events
 * by hand. The calls go partly through the interface and partly through the double itself, which
 * share one object, so what one side sets the other side sees.
 */
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/Services.h"
#include "platform/testing/FakeAdNetwork.h"
#include "support/EngineFixture.h"

using platform::AdError;
using platform::AdUnit;
using platform::IAdNetwork;
using platform::fakes::FakeAdNetwork;

namespace {

class FakeAdNetworkTest : public testing_support::EngineFixture {};

TEST_F(FakeAdNetworkTest, StandsInForTheServiceUntilAReset) {
  auto fake = std::make_shared<FakeAdNetwork>();
  platform::Services::Set<IAdNetwork>(fake);
  EXPECT_EQ(&platform::Services::Get<IAdNetwork>(), fake.get());
  engine::Runtime::Reset();
  // The test still holds the fake, so its address cannot have been reused and a different address
  // really means a different service.
  EXPECT_NE(&platform::Services::Get<IAdNetwork>(), fake.get());
}

TEST_F(FakeAdNetworkTest, RecordsCallsAndAnswersAsScripted) {
  FakeAdNetwork ads;
  IAdNetwork& network = ads;
  network.Init("0badf00d", {AdUnit::RewardedVideo});
  EXPECT_FALSE(network.IsRewardedVideoAvailable());
  // Availability is a plain field, read at each query: false before this line, true after it.
  ads.available = true;
  EXPECT_TRUE(network.IsRewardedVideoAvailable());
  network.ShowRewardedVideo();
  network.OnApplicationPause(true);
  network.SetConsent(true);
  network.SetMetaData("do_not_sell", "false");

  EXPECT_EQ(ads.initCount, 1);
  EXPECT_EQ(ads.appKey, "0badf00d");
  EXPECT_EQ(ads.adUnits, std::vector<AdUnit>{AdUnit::RewardedVideo});
  EXPECT_EQ(ads.paused, true);
  EXPECT_EQ(ads.consent, true);
  EXPECT_EQ(ads.metaData["do_not_sell"], "false");
  std::vector<std::string> names;
  for (const auto& c : ads.recorder.calls()) names.push_back(c.name);
  // Queries are recorded like commands, so availability appears twice.
  EXPECT_EQ(names, (std::vector<std::string>{"Init", "IsRewardedVideoAvailable",
                                             "IsRewardedVideoAvailable", "ShowRewardedVideo",
                                             "OnApplicationPause", "SetConsent", "SetMetaData"}));
  EXPECT_EQ(ads.recorder.Last("SetMetaData")->args,
            (std::vector<std::string>{"do_not_sell", "false"}));
}

TEST_F(FakeAdNetworkTest, FailingCallsThrowAfterBeingRecorded) {
  FakeAdNetwork ads;
  for (const char* name : {"IsRewardedVideoAvailable", "ShowRewardedVideo", "OnApplicationPause"})
    ads.recorder.FailOn(name);
  EXPECT_THROW(ads.IsRewardedVideoAvailable(), std::runtime_error);
  EXPECT_THROW(ads.ShowRewardedVideo(), std::runtime_error);
  EXPECT_THROW(ads.OnApplicationPause(false), std::runtime_error);
  EXPECT_NO_THROW(ads.LoadRewardedVideo());
  // The call is recorded before it throws, so a failed attempt still counts.
  EXPECT_EQ(ads.recorder.Count("ShowRewardedVideo"), 1);
  // The failing pause call threw before storing its argument, so the field is still empty.
  EXPECT_FALSE(ads.paused.has_value());
  ads.recorder.StopFailing("ShowRewardedVideo");
  EXPECT_NO_THROW(ads.ShowRewardedVideo());
}

TEST_F(FakeAdNetworkTest, RaisesEventsOnDemandAndHandlersCanBeRemoved) {
  FakeAdNetwork ads;
  std::vector<std::string> seen;
  // The token is kept because this handler is removed later; the other two stay for the whole
  // test.
  auto token = ads.RewardedVideoRewarded().Add([&] { seen.push_back("rewarded"); });
  ads.RewardedVideoClosed().Add([&] { seen.push_back("closed"); });
  ads.RewardedVideoShowFailed().Add([&](const AdError& e) { seen.push_back(e.description); });
  ads.RaiseRewarded();
  ads.RaiseClosed();
  ads.RaiseShowFailed({1, "boom"});
  ads.RewardedVideoRewarded().Remove(token);
  // Raised again without a handler, so "rewarded" appears only once in the list.
  ads.RaiseRewarded();
  EXPECT_EQ(seen, (std::vector<std::string>{"rewarded", "closed", "boom"}));
}

}  // namespace
