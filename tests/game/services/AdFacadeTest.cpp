/*
 * Tests the rewarded-video facade against a fake ad network whose events the tests raise by hand.
 * A request binds a feature's method as callback; the network then reports reward and close, and
 * the facade answers the feature during a following frame, which is why the tests run frames
 * before looking at what was heard. The close triggers the answer, and a reward raised before it
 * decides between Earned and NotEarned. The last tests cover failing network calls, pause, privacy
 * settings and the ad before a game.
 */
#include <memory>
#include <stdexcept>
#include <vector>

#include "engine/Engine.h"
#include "platform/Services.h"
#include "platform/testing/FakeAdNetwork.h"
#include "platform/testing/FakeAnalytics.h"
#include "services/AdRequestHandler.h"
#include "services/CcpaAndGdprApplier.h"
#include "services/RemoteConfigValues.h"
#include "services/ShowAdOnButtonClickMainMenu.h"
#include "support/EngineFixture.h"

using namespace engine;
using Zelkora::AdManager::AdRequestHandler;
using Zelkora::AdManager::RewardCallbackData;
using Callback = AdRequestHandler::RewardCallback;

namespace {

// A feature that asks for videos and records what it hears.
class Feature : public Component {
 public:
  // Records before throwing, so a failing callback still leaves a trace that can be counted.
  void Heard(RewardCallbackData data) {
    heard.push_back(data);
    if (throws) throw std::runtime_error("feature failed");
  }
  std::vector<RewardCallbackData> heard;
  bool throws = false;
};

class AdFacade : public testing_support::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    network = std::make_shared<platform::fakes::FakeAdNetwork>();
    analytics = std::make_shared<platform::fakes::FakeAnalytics>();
    // The fakes are registered before the scene creates the facade, so it finds them when it
    // starts.
    platform::Services::Set<platform::IAdNetwork>(network);
    platform::Services::Set<platform::IAnalytics>(analytics);
    LoadScene("Menu", [this](Scene&) {
      ads = GameObject::Create("Ads")->AddComponent<AdRequestHandler>();
      feature = GameObject::Create("Feature")->AddComponent<Feature>();
    });
    // Just past the 2.5 s start delay, so each test begins with a started network.
    RunSeconds(2.6f);
    network->available = true;
  }
  void Request() { ads->PlayRewardAd(Callback::Bind(feature.get(), &Feature::Heard)); }

  std::shared_ptr<platform::fakes::FakeAdNetwork> network;
  std::shared_ptr<platform::fakes::FakeAnalytics> analytics;
  // Refs rather than raw pointers, since tests destroy objects and a Ref to a destroyed object
  // tests false.
  Ref<AdRequestHandler> ads;
  Ref<Feature> feature;
};

TEST_F(AdFacade, TheNetworkStartsOnceAfterTwoAndAHalfSeconds) {
  EXPECT_EQ(network->initCount, 1);
  EXPECT_EQ(network->appKey, ads->ApplicationKey());
  EXPECT_EQ(network->appKey.size(), 8u);
  ASSERT_EQ(network->adUnits.size(), 1u);
  EXPECT_EQ(network->adUnits[0], platform::AdUnit::RewardedVideo);
  // A second facade removes its own object and starts nothing.
  Ref<GameObject> second = GameObject::Create("Ads2");
  second->AddComponent<AdRequestHandler>();
  // Longer than the 2.5 s delay, so a second start would have happened by now.
  RunSeconds(3.f);
  EXPECT_FALSE(second);
  EXPECT_EQ(network->initCount, 1);
  EXPECT_EQ(AdRequestHandler::GetInstance(), ads.get());
}

TEST_F(AdFacade, InitWaitsTwoAndAHalfSeconds) {
  Runtime::Reset();  // a fresh process
  // Calls the base set-up, because the one in this fixture would already run through the delay
  // being measured.
  EngineFixture::SetUp();
  auto fresh = std::make_shared<platform::fakes::FakeAdNetwork>();
  platform::Services::Set<platform::IAdNetwork>(fresh);
  LoadScene("Menu", [](Scene&) { GameObject::Create("Ads")->AddComponent<AdRequestHandler>(); });
  // 2.4 s lies just before the start and the further 0.2 s reaches 2.6 s, just after it.
  RunSeconds(2.4f);
  EXPECT_EQ(fresh->initCount, 0);
  RunSeconds(0.2f);
  EXPECT_EQ(fresh->initCount, 1);
}

TEST_F(AdFacade, RewardedThenClosedDeliversEarnedOnce) {
  Request();
  EXPECT_FALSE(ShowAdOnButtonClickMainMenu::ShowAdBeforeGameStart);
  EXPECT_EQ(analytics->CountEvents("rew_ad_viewed"), 1);
  EXPECT_EQ(network->recorder.Count("ShowRewardedVideo"), 1);
  network->RaiseRewarded();
  network->RaiseClosed();
  // This frame lets the first close be answered before the second one arrives.
  RunFrames(1);
  network->RaiseClosed();  // a stray second close
  RunFrames(2);
  EXPECT_EQ(feature->heard, std::vector{RewardCallbackData::Earned});
}

TEST_F(AdFacade, ClosedWithoutRewardIsNotEarnedAndALateRewardChangesNothing) {
  Request();
  network->RaiseClosed();
  RunFrames(1);
  // The answer has already gone out, so this reward must neither correct it nor count for the next
  // request.
  network->RaiseRewarded();
  RunFrames(2);
  EXPECT_EQ(feature->heard, std::vector{RewardCallbackData::NotEarned});
  // The next request starts from nothing earned.
  Request();
  network->RaiseClosed();
  RunFrames(1);
  EXPECT_EQ(feature->heard,
            (std::vector{RewardCallbackData::NotEarned, RewardCallbackData::NotEarned}));
}

TEST_F(AdFacade, WithoutAVideoNothingIsShownSentOrCalled) {
  network->available = false;
  Request();
  EXPECT_EQ(network->recorder.Count("ShowRewardedVideo"), 0);
  EXPECT_EQ(analytics->CountEvents("rew_ad_viewed"), 0);
  // The flag stays set when no video could be shown; a request that does show one clears it, as
  // the test above checks.
  EXPECT_TRUE(ShowAdOnButtonClickMainMenu::ShowAdBeforeGameStart);
  RunFrames(3);
  EXPECT_TRUE(feature->heard.empty());
  network->recorder.FailOn("IsRewardedVideoAvailable");
  // A video is available now, so the false below can only come from the failing query.
  network->available = true;
  EXPECT_FALSE(ads->HasRewardAdLoaded());
}

TEST_F(AdFacade, AShowFailureReloadsAndWaitsForTheClose) {
  Request();
  network->RaiseShowFailed();
  RunFrames(2);
  // A failed show asks for one new video but doesn't answer the feature; only the close does.
  EXPECT_EQ(network->recorder.Count("LoadRewardedVideo"), 1);
  EXPECT_TRUE(feature->heard.empty());
  network->RaiseClosed();
  RunFrames(1);
  EXPECT_EQ(feature->heard, std::vector{RewardCallbackData::NotEarned});
}

TEST_F(AdFacade, AThrowingCallbackRunsOnceAndAGoneRequesterIsNotCalled) {
  feature->throws = true;
  Request();
  network->RaiseRewarded();
  network->RaiseClosed();
  // More frames than one delivery needs, so a callback retried after its exception would be heard
  // twice.
  RunFrames(3);
  EXPECT_EQ(feature->heard.size(), 1u);
  // Both flags are cleared although the callback threw; otherwise the reward or the pending answer
  // would carry over into later frames.
  EXPECT_FALSE(ads->earned);
  EXPECT_FALSE(ads->_toRunUpdate);

  feature->throws = false;
  Request();
  // The requester goes away while its request is pending, and a frame passes before the network
  // reports back.
  Destroy(feature->gameObject());
  RunFrames(1);
  network->RaiseRewarded();
  network->RaiseClosed();
  RunFrames(2);  // nothing to call, and nothing breaks
  EXPECT_FALSE(ads->_toRunUpdate);
}

TEST_F(AdFacade, ClientFailuresAreCaught) {
  // The show, pause and metadata calls all fail here, and none of these failures may reach the
  // caller.
  network->recorder.FailOn("ShowRewardedVideo");
  network->recorder.FailOn("OnApplicationPause");
  network->recorder.FailOn("SetMetaData");
  Request();
  Application::SetPaused(true);
  GameObject::Create("Privacy")->AddComponent<CcpaAndGdprApplier>()->SetCcpaAgreed(true);
  // The facade goes on: the pending request is still answered by a close.
  network->RaiseClosed();
  RunFrames(1);
  EXPECT_EQ(feature->heard, std::vector{RewardCallbackData::NotEarned});
}

TEST_F(AdFacade, PauseAndPrivacyReachTheNetwork) {
  Application::SetPaused(true);
  // The optional tells a network that was never informed from one that was told false.
  EXPECT_EQ(network->paused, std::optional<bool>(true));
  Application::SetPaused(false);
  EXPECT_EQ(network->paused, std::optional<bool>(false));
  auto* privacy = GameObject::Create("Privacy")->AddComponent<CcpaAndGdprApplier>();
  privacy->SetCcpaAgreed(true);
  // The meaning is inverted: agreeing to CCPA sends do_not_sell as false, and refusing sends true.
  EXPECT_EQ(network->metaData["do_not_sell"], "false");
  privacy->SetCcpaAgreed(false);
  EXPECT_EQ(network->metaData["do_not_sell"], "true");
  privacy->SetGdprAggreed(true);
  EXPECT_EQ(network->consent, std::optional<bool>(true));
}

TEST_F(AdFacade, AdBeforeGameStoresTheFirstGameFlagOnlyWhenAllAgree) {
  auto* menu = GameObject::Create("Menu")->AddComponent<ShowAdOnButtonClickMainMenu>();
  const char* key = "isthisveryfirstgame";
  // Both flags must be true and the stored value 0 for it to become 1. With either flag false the
  // 0 stays, and a stored 2 stays 2 even when both are true.
  struct Case {
    bool local, remote;
    int stored, after;
  } cases[] = {{true, true, 0, 1}, {false, true, 0, 0}, {true, false, 0, 0}, {true, true, 2, 2}};
  for (const auto& c : cases) {
    ShowAdOnButtonClickMainMenu::ShowAdBeforeGameStart = c.local;
    RemoteConfigValues::ShowAdBeforeGameStarts = c.remote;
    Prefs::SetInt(key, c.stored);
    menu->ShowAdBeforeGame();
    // The default of -1 matches no expected value, so a missing key fails instead of passing as 0.
    EXPECT_EQ(Prefs::GetInt(key, -1), c.after);
  }
}

}  // namespace
