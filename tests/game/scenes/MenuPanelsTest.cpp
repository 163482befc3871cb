/*
 * Walks through the menu's arsenal, offers and rating panels and the pre-match video offers,
 * pressing buttons by name and checking which objects are shown. Set-up installs fake ads and
 * analytics before the menu opens, then accepts the consent gate, so each test begins on the home.
 * Failed video requests are read from the analytics fake's event counts.
 */
#include <memory>
#include <string>

#include "core/Constants.h"
#include "engine/Engine.h"
#include "engine/input/InputDriver.h"
#include "engine/storage/Prefs.h"
#include "platform/Services.h"
#include "platform/testing/FakeAdNetwork.h"
#include "platform/testing/FakeAnalytics.h"
#include "support/FrontEndScenes.h"

namespace {

// The arsenal, offer and rating panels as the menu and the pre-match screen place them, reached
// by button names.
class MenuPanels : public testing_support::FrontEndScenes {
 protected:
  void SetUp() override {
    FrontEndScenes::SetUp();
    platform::Services::Set<platform::IAdNetwork>(
        std::make_shared<platform::fakes::FakeAdNetwork>());
    analytics = std::make_shared<platform::fakes::FakeAnalytics>();
    platform::Services::Set<platform::IAnalytics>(analytics);
    OpenMainMenu();
    // Read before the consent is accepted, since the press on the next line opens the home and the
    // earlier state could not be seen afterwards.
    offersBeforeConsent = Shown("AdsButton") || Shown("PasoButton");
    ASSERT_TRUE(Press("AcceptPressed"));
  }
  void TearDown() override {
    analytics->AnswerDependencyCheck();
    FrontEndScenes::TearDown();
  }
  // Runs a frame after the key, so the menu has handled it before the caller checks a panel.
  void Back() {
    engine::InputDriver::TapKey(engine::KeyCode::Escape);
    RunFrames(1);
  }
  std::shared_ptr<platform::fakes::FakeAnalytics> analytics;
  // Starts as true so that the check for hidden offers cannot pass unless set-up really looked.
  bool offersBeforeConsent = true;
};

TEST_F(MenuPanels, TheHomeOpensTheArsenalAndTheBackKeyClosesIt) {
  EXPECT_FALSE(Shown("ArsenalPanel"));
  ASSERT_TRUE(Press("ShopButton"));
  EXPECT_TRUE(Shown("ArsenalPanel"));
  EXPECT_TRUE(Shown("ScarUpgradeCashButton"));
  Back();
  EXPECT_FALSE(Shown("ArsenalPanel"));
  // Opened a second time to try the other way out, the panel's own button.
  ASSERT_TRUE(Press("ShopButton"));
  ASSERT_TRUE(Press("ArsenalBackButton"));
  EXPECT_FALSE(Shown("ArsenalPanel"));
}

TEST_F(MenuPanels, TheOffersWaitOnTheHomeAndTheBackKeyClosesTheSpecialPackage) {
  EXPECT_FALSE(offersBeforeConsent) << "hidden with the home behind the consent gate";
  ASSERT_TRUE(Press("AdsButton"));
  EXPECT_TRUE(Shown("AdPackage0"));
  ASSERT_TRUE(Press("AdsBackButton"));
  ASSERT_TRUE(Press("PasoButton"));
  EXPECT_TRUE(Shown("MainPasoPanel"));
  Back();
  EXPECT_FALSE(Shown("MainPasoPanel"));
  EXPECT_TRUE(Shown("PasoButton")) << "the back key closes the panel, not the offers";
  // No video ready: the package's notice.
  ASSERT_TRUE(Press("AdsButton"));
  ASSERT_TRUE(Press("AdPackage0"));
  EXPECT_TRUE(Shown("AdsNotAvailablePanel"));
  EXPECT_EQ(analytics->CountEvents("rew_ad_failed"), 1);
}

TEST_F(MenuPanels, TheRateUsButtonOpensThePanelAndFiveStarsHideIt) {
  EXPECT_FALSE(Shown("RateUsMenu"));
  ASSERT_TRUE(Press("RateUsButton"));
  EXPECT_TRUE(Shown("RateUsMenu"));
  // Press reports false here, which shows that submitting is refused until a star is picked.
  EXPECT_FALSE(Press("RateUsSubmitButton")) << "no star chosen yet";
  ASSERT_TRUE(Press("RateStar5"));
  ASSERT_TRUE(Press("RateUsSubmitButton"));
  EXPECT_EQ(engine::Prefs::GetInt("isgamerated"), 1);
  EXPECT_FALSE(Shown("RateUsButton"));
  // The rating button goes at once, but the panel is given 2.1 seconds to close.
  RunSeconds(2.1f);
  EXPECT_FALSE(Shown("RateUsMenu"));
}

TEST_F(MenuPanels, ABackPressOnTheRatingPanelOnlyClosesIt) {
  ASSERT_TRUE(Press("RateUsButton"));
  // This press must not count towards quitting: if it did, the next one would already bring up the
  // quitter.
  Back();
  EXPECT_FALSE(Shown("RateUsMenu"));
  Back();  // the first back press on the home arms the quit
  EXPECT_FALSE(Shown("ApplicationQuitter"));
  Back();
  EXPECT_TRUE(Shown("ApplicationQuitter"));
}

TEST_F(MenuPanels, ThePreMatchScreenOffersCashAndGoldVideos) {
  OpenGameStarter();
  EXPECT_TRUE(Shown("CashAdButton"));
  EXPECT_TRUE(Shown("GoldAdButton"));
  ASSERT_TRUE(Press("GoldAdButton"));
  EXPECT_TRUE(Shown("NoAdTextObject"));
  // The fake is new for each test, so one refused video gives a count of exactly 1.
  EXPECT_EQ(analytics->CountEvents("rew_ad_failed"), 1);
  ASSERT_TRUE(Press("NoAdOkayButton"));
  EXPECT_FALSE(Shown("NoAdTextObject"));
}

}  // namespace
