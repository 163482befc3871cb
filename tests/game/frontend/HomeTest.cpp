/*
 * Runs the main menu's home screen through its real scenes: the consent screen, the back key, the
 * profile and wallet texts, the music and the watchdog calls to the native side. Tests put stored
 * values or a test double in place before the menu opens where opening it depends on them, then
 * press buttons by object name and check what is shown, stored or requested. A test that needs the
 * bare home either stores the consent first or presses the accept button.
 */
#include "core/Constants.h"
#include "core/ExtentionMethods.h"
#include "core/PlayerManagerMainMenu.h"
#include "engine/Engine.h"
#include "engine/input/InputDriver.h"
#include "engine/presentation/AudioSource.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frontend/MainSceneManagerMainMenu.h"
#include "frontend/MenuMusic.h"
#include "frontend/SettingsMainMenu.h"
#include "frontend/TermsAndConditonManager.h"
#include "platform/Services.h"
#include "platform/testing/NativeBridgeDouble.h"
#include "services/DontReportAnrTest.h"
#include "services/RemoteConfigValues.h"
#include "support/FrontEndScenes.h"

namespace {

using engine::Prefs;

class Home : public testing_support::FrontEndScenes {
 protected:
  // One press takes two frames: one with the key down and one after the release, so that the next
  // call counts as a new press.
  void BackKey() {
    engine::InputDriver::PressKey(engine::KeyCode::Escape);
    RunFrames(1);
    engine::InputDriver::ReleaseKey(engine::KeyCode::Escape);
    RunFrames(1);
  }
  std::string TextOf(const std::string& name) {
    return Find(name)->GetComponent<engine::Text>()->text;
  }
};

TEST_F(Home, ConsentGateHidesTheHomeUntilAccepted) {
  OpenMainMenu();
  EXPECT_TRUE(Shown("TermsAndConditions"));
  EXPECT_FALSE(Shown("UICanvas"));
  ASSERT_TRUE(Press("AcceptPressed"));
  EXPECT_EQ(Prefs::GetInt(TermsAndConditonManager::PrivacyAcceptedPrefs, 0), 1);
  EXPECT_FALSE(Shown("TermsAndConditions"));
  EXPECT_TRUE(Shown("UICanvas"));
  EXPECT_FALSE(Shown("IntroPanel"));

  // Once accepted, every later start goes straight to the home.
  SimulateRestart();
  // The scenes are registered again after the simulated restart, before one is opened. The stored
  // consent is what carries over.
  RegisterScenes();
  OpenMainMenu();
  EXPECT_FALSE(Shown("TermsAndConditions"));
  EXPECT_TRUE(Shown("UICanvas"));
  EXPECT_TRUE(Shown("PlayButton"));
}

TEST_F(Home, WithTheRemoteStoryTheStoryTakesOverAfterConsent) {
  OpenMainMenu();
  // Set while the consent screen is already up, so the test also fixes that the choice between
  // story and home is not made before the accept press.
  RemoteConfigValues::ShowInitialStory = true;
  ASSERT_TRUE(Press("AcceptPressed"));
  EXPECT_TRUE(Shown("IntroPanel"));
  EXPECT_FALSE(Shown("UICanvas"));
}

TEST_F(Home, ThePrivacyButtonsOpenTheMakersPage) {
  OpenMainMenu();
  ASSERT_TRUE(Press("PrivacyPolicyPressed"));
  ASSERT_FALSE(engine::Application::openedURLs().empty());
  EXPECT_EQ(engine::Application::openedURLs().back(), "https://www.example.com/");
}

TEST_F(Home, BackKeyClosesPanelsInListOrderThenAsksToQuitOnADoublePress) {
  Prefs::SetInt(TermsAndConditonManager::PrivacyAcceptedPrefs, 1);
  OpenMainMenu();
  ASSERT_TRUE(Press("SettingsButton"));
  // With both panels open, one key press must close just one of them, the profile before the
  // settings.
  Find("PlayerProfile")->SetActive(true);
  BackKey();
  EXPECT_FALSE(Shown("PlayerProfile"));
  EXPECT_TRUE(Shown("SettingsPanel"));
  BackKey();
  EXPECT_FALSE(Shown("SettingsPanel"));

  // Two presses 1.2 s apart on the bare home do not ask...
  BackKey();
  // The press after this pause is too late to pair with the one before it, but it starts a new
  // pair: the next press follows about 0.3 s later and brings up the question.
  RunSeconds(1.2f);
  BackKey();
  EXPECT_FALSE(Shown("ApplicationQuitter"));
  // ...two within a second do.
  RunSeconds(0.3f);
  BackKey();
  EXPECT_TRUE(Shown("ApplicationQuitter"));
  ASSERT_TRUE(Press("NoPressed"));
  EXPECT_FALSE(Shown("ApplicationQuitter"));
  // Answering No also clears the pair. One press afterwards does not ask again; the second does.
  BackKey();
  EXPECT_FALSE(Shown("ApplicationQuitter"));
  BackKey();
  ASSERT_TRUE(Press("YesPressed"));
  EXPECT_TRUE(engine::Application::quitRequested());
}

TEST_F(Home, KillsPerDeathRoundsToOneDecimalWithTiesToEven) {
  struct Case {
    float ratio;
    const char* shown;
  };
  // 1.25 and 0.75 are exact in binary, so they are true ties: 12.5 tenths go to the even 12 and
  // 7.5 to the even 8. 3.04 rounds to 3.0, and the zero decimal is dropped.
  for (const Case c : {Case{1.25f, "1.2"}, Case{1.26f, "1.3"}, Case{0.f, "0"}, Case{2.f, "2"},
                       Case{0.75f, "0.8"}, Case{3.04f, "3"}})
    EXPECT_EQ(MainSceneManagerMainMenu::FormatKillsPerDeath(c.ratio), c.shown) << c.ratio;
}

TEST_F(Home, TheHomeShowsTheSavedProfileAndFollowsItsWallet) {
  Prefs::SetInt(TermsAndConditonManager::PrivacyAcceptedPrefs, 1);
  // An index without an avatar must fall back to avatar_0 instead of failing.
  Prefs::SetInt(MainSceneManagerMainMenu::ProfileImageIndexKey, 99);  // not an avatar
  OpenMainMenu();
  auto profile = PlayerManagerMainMenu::GetInstance()->PlayerSavedInfo;
  profile->TotalCash = 12500;
  profile->KillToDeathRatio = 1.25f;
  // The profile was changed after the menu had opened, so the loading coroutine is run by hand and
  // given a frame to fill the texts.
  MainSceneManagerMainMenu::GetInstance()->StartCoroutine(
      MainSceneManagerMainMenu::GetInstance()->LoadPlayerInfo());
  RunFrames(1);
  EXPECT_EQ(TextOf("KillsPerDeathText"), "1.2");
  EXPECT_EQ(TextOf("CashText"), ExtentionMethods::MinimizeInt(std::uint64_t{12500}));
  EXPECT_EQ(Find("PlayerImage")->GetComponent<engine::Image>()->sprite, "avatar_0");
  EXPECT_FALSE(TextOf("PlayerName").empty());
  // This time nothing is reloaded: the cash text must follow the profile by itself within a frame.
  profile->TotalCash = 300;
  RunFrames(1);
  EXPECT_EQ(TextOf("CashText"), "300");
}

TEST_F(Home, MenuMusicPlaysAtTheSettingsVolume) {
  // The setting runs from 0 to 100 against the source's 0 to 1, so 70 becomes 0.7. It is set
  // before the menu opens because the music starts with it.
  SettingsMainMenu::MUSIC = 70;
  OpenMainMenu();
  engine::AudioSource* music = MenuMusic::Source();
  ASSERT_NE(music, nullptr);
  EXPECT_TRUE(music->isPlaying());
  EXPECT_FLOAT_EQ(music->volume, 0.7f);
}

TEST_F(Home, TheHomePagesWatchdogIsCreatedOnceAndStartedOnEachVisit) {
  auto bridge = std::make_shared<platform::NativeBridgeDouble>();
  // The double must be in place before the first visit, or the create call would not be counted.
  // Two visits to the menu with another scene between them give one create and two starts.
  platform::Services::Set<platform::INativeBridge>(bridge);
  OpenMainMenu();
  OpenGameStarter();
  OpenMainMenu();
  EXPECT_EQ(bridge->CountOf("ANRSupervisor", "create"), 1);
  EXPECT_EQ(bridge->CountOf("ANRSupervisor", "start"), 2);
  ASSERT_NE(DontReportAnrTest::GetInstance(), nullptr);
  EXPECT_TRUE(DontReportAnrTest::GetInstance()->IsHomePageInstance);
}

// The team-match announcement's flag says only whether it was shown: the team-match button
// opens the map screen for a player who has never seen it.
TEST_F(Home, TheTeamMatchButtonIsOpenBeforeTheTeamMatchAnnouncement) {
  Prefs::SetInt("Fourvs4modeunlocked", 0);
  OpenMainMenu();
  ASSERT_TRUE(Press("AcceptPressed"));
  ASSERT_TRUE(Press("FourVsFourPressed"));
  RunFrames(1);
  EXPECT_EQ(ActiveScene(), Constants::GameStarterScene);
  // Opening the map screen must not mark the announcement as shown.
  EXPECT_EQ(Prefs::GetInt("Fourvs4modeunlocked", 0), 0);
}

}  // namespace
