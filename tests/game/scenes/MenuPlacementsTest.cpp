/*
 * Opens the main menu with fakes for analytics, ads and the native bridge, presses its buttons by
 * name, and checks which panels show and what reached the fakes, the settings statics or the saved
 * files. SetUp registers the services before a test opens the menu, and the fixture holds on to
 * them so that a test can read them afterwards. Two tests also simulate a restart, after which the
 * scenes and the services the menu is to use are registered again before it is reopened.
 */
#include <cstdio>
#include <memory>
#include <optional>
#include <string>

#include "core/AudioClipsDND.h"
#include "core/CharacterAttributesHindi.h"
#include "core/CountryToLanguageMapper.h"
#include "core/FileManagerMainMenu.h"
#include "core/PlayerConstantDataMainMenu.h"
#include "engine/Engine.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Slider.h"
#include "frontend/ButtonPosition.h"
#include "frontend/DisplayFPSSettings.h"
#include "frontend/SettingsEditorData.h"
#include "frontend/SettingsMainMenu.h"
#include "frontend/SettingsManagerMainMenu.h"
#include "frontend/UIPositionerScript.h"
#include "platform/Services.h"
#include "platform/localization/LanguageFile.h"
#include "platform/localization/LocalLocalization.h"
#include "platform/testing/FakeAdNetwork.h"
#include "platform/testing/FakeAnalytics.h"
#include "platform/testing/NativeBridgeDouble.h"
#include "support/FrontEndScenes.h"

namespace {

// The main menu as its builder makes it, over the shipped term tables and service doubles.
class MenuPlacements : public testing_support::FrontEndScenes {
 protected:
  // The base class sets up first, then the services go in, so they are in place by the time a test
  // opens the menu. Localization starts in "en", which means that a Hindi text in a test comes
  // from the language button and not from the starting state.
  void SetUp() override {
    FrontEndScenes::SetUp();
    localization = std::make_shared<platform::LocalLocalization>(
        platform::LanguageFile::LoadFolder(platform::LocalLocalization::DefaultFolder()), "en");
    platform::Services::Set<platform::ILocalization>(localization);
    analytics = std::make_shared<platform::fakes::FakeAnalytics>();
    platform::Services::Set<platform::IAnalytics>(analytics);
    ads = std::make_shared<platform::fakes::FakeAdNetwork>();
    platform::Services::Set<platform::IAdNetwork>(ads);
    bridge = std::make_shared<platform::NativeBridgeDouble>();
    platform::Services::Set<platform::INativeBridge>(bridge);
  }
  void TearDown() override {
    // The menu's analytics start-up check holds the client until it is answered.
    analytics->AnswerDependencyCheck();
    FrontEndScenes::TearDown();
  }
  // Past the terms panel, where most of the menu's tests begin. A failed ASSERT_TRUE returns from
  // this helper alone, so the calling test still runs on and fails at its next press or check.
  void OpenAndAccept() {
    OpenMainMenu();
    ASSERT_TRUE(Press("AcceptPressed"));
  }

  // Shared with the service registry, so the same objects can be registered again after a
  // simulated restart with their state intact.
  std::shared_ptr<platform::LocalLocalization> localization;
  std::shared_ptr<platform::fakes::FakeAnalytics> analytics;
  std::shared_ptr<platform::fakes::FakeAdNetwork> ads;
  std::shared_ptr<platform::NativeBridgeDouble> bridge;
};

TEST_F(MenuPlacements, TheFirstRunLanguageChoiceReachesTheMenusTexts) {
  OpenMainMenu();
  EXPECT_TRUE(Shown("LanguageSetPanel"));
  EXPECT_TRUE(Shown("AudioClipsDND"));
  // The next button stays hidden until a language is picked, so the first run cannot be passed
  // without a choice.
  EXPECT_FALSE(Shown("LanguageNextButton"));
  ASSERT_TRUE(Press("Language_Hindi"));
  EXPECT_EQ(localization->CurrentLanguage().code, "hi");
  ASSERT_TRUE(Press("LanguageNextButton"));
  EXPECT_FALSE(Shown("LanguageSetPanel"));
  EXPECT_TRUE(Shown("TermsAndConditions"));
  EXPECT_EQ(analytics->CountEvents("Language_Hindi"), 1);

  // मिशन विफल, with both short i moved before their consonants by the glyph fixer.
  std::string fixed;
  // Code points in display order: 093F comes ahead of 092E in the first word and ahead of 0935 in
  // the second, although stored text has the vowel sign after its consonant. Each is looked up on
  // its own and the results are joined, with 0x20 as the space between the words.
  for (unsigned u : {0x093Fu, 0x092Eu, 0x0936u, 0x0928u, 0x20u, 0x093Fu, 0x0935u, 0x092Bu, 0x0932u})
    fixed += *CharacterAttributesHindi::Unit([&] {
      // The lookup key is the code point as four upper-case hex digits, zero-padded: 0x20 becomes
      // "0020" and 0x093F becomes "093F". Four digits and the terminator fit in the eight bytes.
      char b[8];
      std::snprintf(b, sizeof b, "%04X", u);
      return std::string(b);
    }());
  auto* mapper = CountryToLanguageMapper::GetInstance();
  ASSERT_NE(mapper, nullptr);
  EXPECT_EQ(mapper->GetLocalizedString("MISSION FAILED"), fixed);

  // Once the terms are accepted the panel is not shown again.
  ASSERT_TRUE(Press("AcceptPressed"));
  // A second launch. The same localization object goes back in, so the language picked above is
  // still current when the menu opens again.
  SimulateRestart();
  RegisterScenes();
  platform::Services::Set<platform::ILocalization>(localization);
  platform::Services::Set<platform::IAnalytics>(analytics);
  OpenMainMenu();
  EXPECT_FALSE(Shown("LanguageSetPanel"));
  EXPECT_TRUE(Shown("UICanvas"));
}

TEST_F(MenuPlacements, TheSettingsPanelHasItsTabsSlidersAndToggles) {
  OpenAndAccept();
  EXPECT_FALSE(Shown("SettingsPanel"));
  ASSERT_TRUE(Press("SettingsButton"));
  auto* screen = engine::FindObjectOfType<SettingsManagerMainMenu>();
  ASSERT_NE(screen, nullptr);
  EXPECT_TRUE(Shown("ControlsPanel"));
  EXPECT_FALSE(Shown("MediaPanel"));
  // The authored slider ranges.
  EXPECT_FLOAT_EQ(screen->SensitivitySlider->minValue(), 20.f);
  EXPECT_FLOAT_EQ(screen->SensitivitySlider->maxValue(), 400.f);
  EXPECT_FLOAT_EQ(screen->FieldOfViewSlider->maxValue(), 90.f);

  ASSERT_TRUE(Press("MediaTab"));
  EXPECT_TRUE(Shown("MediaPanel"));
  EXPECT_FALSE(Shown("ControlsPanel"));
  // Read before and after the press, so the test shows that the button changed the value and not
  // that it was on from the start.
  EXPECT_FALSE(DisplayFPSSettings::ToDisplayFPSInGamePlay());
  ASSERT_TRUE(Press("DisplayFpsButton"));
  EXPECT_TRUE(DisplayFPSSettings::ToDisplayFPSInGamePlay());

  ASSERT_TRUE(Press("AccountTab"));
  ASSERT_TRUE(Press("RefuseDataSale"));
  EXPECT_EQ(ads->metaData["do_not_sell"], "true");
  ASSERT_TRUE(Press("GiveConsent"));
  // Compared with a filled optional: an answer that was never passed on, which leaves the optional
  // empty, fails here just as a refusal does.
  EXPECT_EQ(ads->consent, std::optional<bool>(true));

  ASSERT_TRUE(Press("SettingsOkay"));
  EXPECT_FALSE(Shown("SettingsPanel"));
  SettingsManagerMainMenu::SettingsWrapper saved;
  float version = 0.f;
  // Success here means that pressing okay left a readable settings file; the values in it are not
  // compared.
  EXPECT_TRUE(FileManagerMainMenu::GetInstance().DeserializeAndGetData(
      saved, version, std::string(PlayerConstantDataMainMenu::SETTINGSINFOPATH)));
}

TEST_F(MenuPlacements, TheMenuFillsTheSettingsAsItLoadsWhileTheirPanelIsHidden) {
  // Every match reads the sensitivity: the stored one, or the authored default with no file,
  // from the menu's first frames on, whether or not the player ever opens the settings.
  using Wrapper = SettingsManagerMainMenu::SettingsWrapper;
  // Loaded from the same authored data as the menu's own defaults, so a change to that data does
  // not break the test.
  const SettingsEditorData defaults = SettingsEditorData::Load();
  const Wrapper stored{
      {250, true, false},
      {SettingsMainMenu::GraphicsQuality::LOW, SettingsMainMenu::FrameRate::FPS_LOW, 80, 30, 40}};
  // The pass without a file goes first, because the second pass writes one.
  for (const bool withFile : {false, true}) {
    SCOPED_TRACE(withFile ? "stored settings" : "no settings file");
    SimulateRestart();
    RegisterScenes();
    platform::Services::Set<platform::ILocalization>(localization);
    platform::Services::Set<platform::IAnalytics>(analytics);
    if (withFile)
      FileManagerMainMenu::GetInstance().SerializeAndSave(
          stored, std::string(PlayerConstantDataMainMenu::SETTINGSINFOPATH), 1.f);
    OpenMainMenu();
    EXPECT_FALSE(Shown("SettingsPanel"));
    // One branch is a named object and the other a temporary, so the expression yields a temporary
    // copy either way, and binding it to a const reference keeps it alive to the end of the loop
    // body.
    const Wrapper& want = withFile ? stored : Wrapper{defaults.controls, defaults.media};
    EXPECT_TRUE(SettingsMainMenu::IsLoaded());
    EXPECT_EQ(SettingsMainMenu::SENSITIVITY, want.WrapperControlData.Sensitivity);
    EXPECT_EQ(SettingsMainMenu::AUTO_FIRE, want.WrapperControlData.AutoFire);
    EXPECT_EQ(SettingsMainMenu::MUSIC, want.WrapperMediaData.Music);
    EXPECT_EQ(SettingsMainMenu::GRAPHICS_QUALITY, want.WrapperMediaData.GraphicsQuality);
  }
}

TEST_F(MenuPlacements, TheLayoutEditorSavesTheControlsAndTheWatchdogStarts) {
  OpenAndAccept();
  // Exactly one create call, counted before the settings are opened, so it belongs to opening the
  // menu and accepting the terms.
  EXPECT_EQ(bridge->CountOf("ANRSupervisor", "create"), 1);
  ASSERT_TRUE(Press("SettingsButton"));
  ASSERT_TRUE(Press("CustomizeControls"));
  EXPECT_TRUE(Shown("ControlsLayoutPanel"));
  EXPECT_TRUE(Shown("LayoutJump"));
  ASSERT_TRUE(Press("SaveLayout"));
  EXPECT_FALSE(Shown("ControlsLayoutPanel"));
  ButtonPosition saved;
  float version = 0.f;
  EXPECT_TRUE(FileManagerMainMenu::GetInstance().DeserializeAndGetData(
      saved, version, std::string(UIPositionerScript::CustomLayoutPath)));
}

}  // namespace
