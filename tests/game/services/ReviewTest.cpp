/*
 * Checks when players are asked for a rating and what their reply stores. The first part tests the
 * bare decision with a table, then the in-app review flow in a match scene, with doubles for the
 * review service and the network state. The second part works the star panels of the main menu and
 * the match, down to the scene or store page they lead to. The outcome is mostly read from Prefs,
 * where a finished review, a finished rating and a moved review level each have their own key.
 */
#include <memory>
#include <string>

#include "core/FetchingAndUpdatingPlayerManagerMainMenu.h"
#include "engine/Engine.h"
#include "engine/input/InputDriver.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/UiDriver.h"
#include "frontend/FourVsFourUnlockedPanel.h"
#include "match/GameComponentsDoNotDestroy.h"
#include "platform/Services.h"
#include "platform/testing/InAppReviewDouble.h"
#include "platform/testing/ReachabilityDouble.h"
#include "scenes/RateUsPrefab.h"
#include "services/InAppReviewManager.h"
#include "services/RateUsController.h"
#include "services/RateUsControllerMainMenu.h"
#include "services/RemoteConfigValues.h"
#include "support/EngineFixture.h"

namespace {

using engine::GameObject;
using engine::Prefs;
using engine::Ref;

// Two rules meet here. A game count equal to the configured one asks regardless of the other
// inputs; otherwise the count must be a multiple of 12, the device online and no review launched
// before.
TEST(ReviewDecision, TheConfiguredGameAlwaysAsksEveryTwelfthOnlyOnlineAndNeverLaunched) {
  struct Case {
    // Both are 64 bits wide for the last row: cut to 32 bits, 4294967298 would become 2 and match
    // the configured game. It leaves 6 when divided by 12, so the twelfth-game rule does not apply
    // either.
    long long games, configured;
    bool online, shown, asks;
  };
  const Case cases[] = {
      {2, 2, false, true, true},  // the configured game, even offline, even launched before
      {10, 2, true, false, false},
      {11, 2, true, false, false},
      {13, 2, true, false, false},
      {23, 2, true, false, false},
      {12, 2, true, false, true},
      {24, 2, true, false, true},
      {12, 2, false, false, false},
      {12, 2, true, true, false},
      {5, -1, true, false, false},
      {-1, -1, true, false, true},  // a count and a setting compared as they are
      {4294967296LL + 2, 2, true, false, false},
  };
  // The message holds only the two numbers. Three rows share 12 and 2, so the expected result and
  // the table are needed to tell which of them failed.
  for (const Case& c : cases)
    EXPECT_EQ(InAppReviewManager::ShouldAsk(c.games, c.configured, c.online, c.shown), c.asks)
        << c.games << " " << c.configured;
}

class Review : public testing_support::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    review = std::make_shared<platform::InAppReviewDouble>();
    reach = std::make_shared<platform::ReachabilityDouble>();
    platform::Services::Set<platform::IInAppReview>(review);
    platform::Services::Set<platform::IReachability>(reach);
    // Set by hand, since the scenes of this fixture hold no component that would fill it.
    RemoteConfigValues::AskForReviewAtLevel = 2;
  }
  // The match scene with the review manager, the saved profile at `games`.
  InAppReviewManager& Match(unsigned games) {
    LoadScene("Match", [](engine::Scene&) {
      GameObject::Create("Profile")->AddComponent<FetchingAndUpdatingPlayerManagerMainMenu>();
      GameObject::Create("Review")->AddComponent<InAppReviewManager>();
    });
    // A frame passes first, so the components have started before the saved game count is
    // overwritten.
    RunFrames(1);
    FetchingAndUpdatingPlayerManagerMainMenu::GetInstance()->PlayerSavedInfo->TotalGame = games;
    return *InAppReviewManager::GetInstance();
  }
  std::shared_ptr<platform::InAppReviewDouble> review;
  std::shared_ptr<platform::ReachabilityDouble> reach;
};

TEST_F(Review, TheConfiguredGameAsksOfflineOncePerProcessAndALaunchIsRemembered) {
  // Being offline and having launched before would both stop a twelfth game, but neither stops the
  // configured one.
  reach->value = engine::NetworkReachability::NotReachable;
  Prefs::SetInt("hasIARShownBefore", 1);
  Match(2).CheckForRateUsAndShowAd();
  RunFrames(3);
  EXPECT_EQ(review->requests(), 1);
  EXPECT_EQ(review->launches().size(), 1u);
  EXPECT_EQ(Prefs::GetInt("hasIARShownBefore"), 1);
  EXPECT_EQ(Prefs::GetInt("totalgamesforreview"), 1);
  // The next match of the same process asks no more, even at a twelfth game.
  reach->value = engine::NetworkReachability::ReachableViaLocalAreaNetwork;
  // Online again and with the flag cleared, game 12 meets the twelfth-game rule, so only the limit
  // of one ask per process can hold it back.
  Prefs::SetInt("hasIARShownBefore", 0);
  Match(12).CheckForRateUsAndShowAd();
  RunFrames(3);
  EXPECT_EQ(review->requests(), 1);
  EXPECT_EQ(Prefs::GetInt("totalgamesforreview"), 1);  // counted once per process
}

TEST_F(Review, ATwelfthGameOnlineAsksAndASuccessIsStored) {
  // 12 is not the configured 2, so this request comes from the twelfth-game rule.
  Match(12).CheckForRateUsAndShowAd();
  RunFrames(3);
  EXPECT_EQ(review->requests(), 1);
  EXPECT_EQ(Prefs::GetInt("hasIARShownBefore"), 1);
}

TEST_F(Review, AFailedRequestOrLaunchMovesTheReviewToTheNextGame) {
  // A failed request moves the level from 2 to 3, in the static and in Prefs, and no launch is
  // tried.
  review->requestError = platform::ReviewErrorCode::RequestFailed;
  Match(2).CheckForRateUsAndShowAd();
  RunFrames(3);
  EXPECT_EQ(Prefs::GetInt("AskReviewAtLevel"), 3);
  EXPECT_EQ(RemoteConfigValues::AskForReviewAtLevel, 3);
  EXPECT_EQ(Prefs::GetInt("hasIARShownBefore", 0), 0);
  EXPECT_TRUE(review->launches().empty());

  // The limit of one ask per process would block the second half without this restart. The level
  // is put back to 2 because the first failure moved it.
  SimulateRestart();
  RemoteConfigValues::AskForReviewAtLevel = 2;
  review->requestError = platform::ReviewErrorCode::NoError;
  review->launchError = platform::ReviewErrorCode::LaunchFailed;
  Match(2).CheckForRateUsAndShowAd();
  RunFrames(3);
  EXPECT_EQ(Prefs::GetInt("AskReviewAtLevel"), 3);
  EXPECT_EQ(Prefs::GetInt("hasIARShownBefore", 0), 0);
}

// Without the profile component there is no game count to compare, so the call has to end without
// a request.
TEST_F(Review, WithoutAProfileThereIsNoDecision) {
  LoadScene("Match", [](engine::Scene&) {
    GameObject::Create("Review")->AddComponent<InAppReviewManager>();
  });
  RunFrames(1);
  InAppReviewManager::GetInstance()->CheckForRateUsAndShowAd();
  RunFrames(2);
  EXPECT_EQ(review->requests(), 0);
}

class RateUs : public testing_support::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    // Empty scenes under the names the panels leave for, so that changing scene has a target.
    for (const char* scene : {"Main_MainMenu_Plix", "GameStarter"})
      engine::SceneManager::RegisterScene(scene, [](engine::Scene&) {});
  }
  // Serves both panel classes, which share these field names but are filled as separate types.
  template <class Panel>
  void Dress(Panel& p) {
    // Order matters: the star at index i stands for a rating of i + 1.
    for (int i = 0; i < 5; ++i)
      p.Stars.push_back(
          GameObject::Create("Star" + std::to_string(i))->AddComponent<engine::Image>());
    p.GreyStar = "grey";
    p.GoldStar = "gold";
    p.RateUsSubmitButton = GameObject::Create("Submit")->AddComponent<engine::Button>();
    p.SuggestionPanel = GameObject::Create("Suggestion");
    p.RateUsPanel = GameObject::Create("RatePanel");
    p.ThankYouObject = GameObject::Create("Thanks");
    // The word template is required because the type depends on Panel; without it the compiler
    // reads the angle bracket as a less-than sign.
    p.ThankYouText = p.ThankYouObject->template AddComponent<engine::Text>();
  }
  RateUsControllerMainMenu& Menu() {
    LoadScene("Main_MainMenu_Plix", [this](engine::Scene&) {
      GameObject* panel = GameObject::Create("RateUsPanelRoot");
      // Stays inactive until every field is filled, so that activation does not meet an empty
      // reference.
      panel->SetActive(false);
      menu = panel->AddComponent<RateUsControllerMainMenu>();
      Dress(*menu);
      menu->RateUsButton = GameObject::Create("RateUsButton");
      panel->SetActive(true);
    });
    return *menu;
  }
  RateUsController& MatchPanel() {
    LoadScene("Match", [this](engine::Scene&) {
      GameObject::Create("Root")->AddComponent<GameComponentsDoNotDestroy>();
      match = GameObject::Create("RateUs")->AddComponent<RateUsController>();
      Dress(*match);
      match->DontAskAgainTick = GameObject::Create("Tick");
    });
    RunFrames(1);
    return *match;
  }
  std::string Scene() { return engine::SceneManager::GetActiveScene()->name(); }

  Ref<RateUsControllerMainMenu> menu;
  Ref<RateUsController> match;
};

TEST_F(RateUs, MenuStarsLeadToTheSuggestionOrTheStorePage) {
  RateUsControllerMainMenu& p = Menu();
  EXPECT_FALSE(p.RateUsSubmitButton->interactable);
  p.StarClicked(3);
  // Three stars turn indexes 0 to 2 gold. Checking 2 and 3 covers both sides of the border.
  EXPECT_EQ(p.Stars[2]->sprite, "gold");
  EXPECT_EQ(p.Stars[3]->sprite, "grey");
  p.RateUsSubmittButtonPressed();
  EXPECT_TRUE(p.SuggestionPanel->activeSelf());
  EXPECT_EQ(Prefs::GetInt("isgamerated", 0), 0);
  p.SuggestionSubmitted();
  // The rating is stored about three seconds after the suggestion is sent: not yet at 2.9, done by
  // 3.1.
  RunSeconds(2.9f);
  EXPECT_EQ(Prefs::GetInt("isgamerated", 0), 0);
  RunSeconds(0.2f);
  EXPECT_EQ(Prefs::GetInt("isgamerated"), 1);

  Prefs::DeleteAll();
  RateUsControllerMainMenu& q = Menu();
  // Addresses opened earlier may still be listed, so the checks count from here.
  const std::size_t opened = engine::Application::openedURLs().size();
  q.StarClicked(5);
  q.RateUsSubmittButtonPressed();
  // Five stars store the rating at once, while the store page follows between 1.9 and 2.1 seconds
  // later.
  EXPECT_EQ(Prefs::GetInt("isgamerated"), 1);
  EXPECT_FALSE(q.RateUsButton->activeSelf());
  RunSeconds(1.9f);
  EXPECT_EQ(engine::Application::openedURLs().size(), opened);
  RunSeconds(0.2f);
  ASSERT_EQ(engine::Application::openedURLs().size(), opened + 1);
  EXPECT_EQ(engine::Application::openedURLs().back().rfind("market://details?id=", 0), 0u);
}

TEST_F(RateUs, EscapeClosesTheMenuPanelAndStoresNothing) {
  RateUsControllerMainMenu& p = Menu();
  // Lets the panel run for a frame before the key arrives.
  RunFrames(1);
  engine::InputDriver::TapKey(engine::KeyCode::Escape);
  RunFrames(1);
  EXPECT_FALSE(p.gameObject()->activeSelf());
  EXPECT_FALSE(Prefs::HasKey("isgamerated"));
}

TEST_F(RateUs, TheMatchPanelsExitsLeaveTheMatch) {
  RateUsController& p = MatchPanel();
  p.RateUsNotNowPressed();
  RunFrames(1);
  EXPECT_EQ(Scene(), "GameStarter");
  EXPECT_FALSE(Prefs::HasKey("isgamerated"));
  // The object that outlives scene changes must be gone as well, or the old match would linger in
  // the next scene.
  EXPECT_FALSE(GameComponentsDoNotDestroy::GetInstance());

  RateUsController& q = MatchPanel();
  // Ticking this box makes the same exit store the flag that the plain exit above left unset.
  q.DontAskAgainPressed();
  EXPECT_TRUE(q.DontAskAgainTick->activeSelf());
  q.RateUsNotNowPressed();
  RunFrames(1);
  EXPECT_EQ(Prefs::GetInt("isgamerated"), 1);
}

TEST_F(RateUs, AfterTheSkinOfferTheWayOnFollowsTheTeamUnlock) {
  // The unlock flag works once: the first pass goes to the main menu and clears it, so the second
  // goes to the other scene.
  FourVsFourUnlockedPanel::FourVs4JustUnlocked = true;
  MatchPanel().CheckForRateUs();
  RunFrames(1);
  EXPECT_EQ(Scene(), "Main_MainMenu_Plix");
  EXPECT_FALSE(FourVsFourUnlockedPanel::FourVs4JustUnlocked);
  MatchPanel().CheckForRateUs();
  RunFrames(1);
  EXPECT_EQ(Scene(), "GameStarter");
}

TEST_F(RateUs, TheMenuPanelIsPressedAsAPlayerWould) {
  LoadScene("Main_MainMenu_Plix", [](engine::Scene&) {});
  GameObject* root = engine::Instantiate(scenes::RateUsMenuPrefab());
  root->SetActive(true);
  RunFrames(1);
  // Press reports false for a button that cannot be pressed, which shows that the submit button is
  // locked until a star is chosen.
  EXPECT_FALSE(engine::UiDriver::Press("RateUsSubmitButton"));  // no star yet
  ASSERT_TRUE(engine::UiDriver::Press("RateStar3"));
  ASSERT_TRUE(engine::UiDriver::Press("RateUsSubmitButton"));
  // Declining the suggestion also counts as rated, here without the three-second wait that follows
  // a sent one.
  ASSERT_TRUE(engine::UiDriver::Press("SuggestionNotNowButton"));
  EXPECT_EQ(Prefs::GetInt("isgamerated"), 1);
  EXPECT_FALSE(root->activeSelf());
}

}  // namespace
