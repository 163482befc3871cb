/*
 * Checks how the settings screen, the settings statics, the settings file and the engine's quality
 * and camera state stay in step. The fixture builds a menu scene in code, fills it with authored
 * values and reads or writes the file through the same file manager the game uses. A test first
 * puts the file and the first-run flag in place, then opens the screen, since opening is when the
 * stored values are taken over. Edits go to the wrapper and the statics at once and reach the file
 * on a save, which leaving by the back button triggers.
 */
#include <filesystem>
#include <fstream>
#include <iterator>

#include "core/FetchingAndUpdatingPlayerManagerMainMenu.h"
#include "core/FileManagerMainMenu.h"
#include "core/PlayerConstantDataMainMenu.h"
#include "core/PurchaseRecord.h"
#include "core/RemoteValueFetch.h"
#include "engine/presentation/QualitySettings.h"
#include "engine/ui/Image.h"
#include "frontend/SettingsEditorData.h"
#include "frontend/SettingsMainMenu.h"
#include "frontend/SettingsManagerMainMenu.h"
#include "support/MenuScene.h"

namespace {

using C = PlayerConstantDataMainMenu;
using S = SettingsMainMenu;
using Wrapper = SettingsManagerMainMenu::SettingsWrapper;
using engine::Button;
using engine::GameObject;
using engine::Slider;

class Settings : public testing_support::MenuScene {
 protected:
  // The main menu with the settings screen, its widgets and authored values.
  SettingsManagerMainMenu* OpenSettings() {
    LoadScene("menu", [this](engine::Scene& scene) {
      // Created ahead of the screen, so the first-run decision is there when the screen starts.
      BuildData(scene);
      GameObject* root = GameObject::Create("Settings");
      auto* screen = root->AddComponent<SettingsManagerMainMenu>();
      // The Image goes on along with the Button because the toggles show their state through its
      // sprite, which the tests read back.
      auto button = [root](const char* name) {
        GameObject* g = GameObject::Create(name, root->transform());
        g->AddComponent<engine::Image>();
        return engine::Ref<Button>(g->AddComponent<Button>());
      };
      auto slider = [root](const char* name) {
        return engine::Ref<Slider>(
            GameObject::Create(name, root->transform())->AddComponent<Slider>());
      };
      auto panel = [root](const char* name) {
        return engine::Ref<GameObject>(GameObject::Create(name, root->transform()));
      };
      // The panel is the very object that carries the screen component, so hiding it on leaving
      // hides every tab and widget below it.
      screen->SettingsPanel = root;
      screen->ControlsPanel = panel("ControlsPanel");
      screen->MediaPanel = panel("MediaPanel");
      screen->UserAccountPanel = panel("UserAccountPanel");
      screen->ControlsSelectionButton = button("ControlsTab");
      screen->MediaSelectionButton = button("MediaTab");
      screen->UserAccountSelectionButton = button("AccountTab");
      screen->SensitivitySlider = slider("Sensitivity");
      screen->AutoFire = button("AutoFire");
      screen->Vibration = button("Vibration");
      screen->DefaultControlButton = button("DefaultControls");
      screen->LowGraphicsButton = button("Low");
      screen->MidGraphicsButton = button("Mid");
      screen->HighGraphicsButton = button("High");
      screen->UltraGraphicsButton = button("Ultra");
      screen->FpsLowFrameRateButton = button("Fps25");
      screen->FpsMediumFrameRateButton = button("Fps38");
      screen->FpsHighFrameRateButton = button("Fps50");
      screen->FpsUltraFrameRateButton = button("Fps90");
      screen->FieldOfViewSlider = slider("FieldOfView");
      screen->MusicSlider = slider("Music");
      screen->SoundEffectsSlider = slider("SoundEffects");
      screen->DefaultMediaButton = button("DefaultMedia");
      screen->BackButton = button("Back");
      screen->OkayButton = button("Okay");
      screen->PrivacyPolicyButton = button("Privacy");
      camera = GameObject::Create("Camera")->AddComponent<engine::Camera>();
      screen->RenderingCameras = {camera};
      // Applied last, when all widget references are set and the camera is registered.
      SettingsEditorData::Load().Apply(*screen);
    });
    return engine::FindObjectOfType<SettingsManagerMainMenu>();
  }
  // The player-data singleton only (the first-run decision the screen reads).
  void BuildData(engine::Scene&) {
    GameObject::Create("PersistentData")->AddComponent<FetchingAndUpdatingPlayerManagerMainMenu>();
  }
  void WriteSettings(const Wrapper& w) {
    FileManagerMainMenu::GetInstance().SerializeAndSave(w, std::string(C::SETTINGSINFOPATH), 1.f);
  }
  // Reads the file itself, not the statics, so a test sees what a save really wrote. A failed read
  // is reported here and still returns a default wrapper. The float is needed by the call and
  // ignored.
  Wrapper ReadSettings() {
    Wrapper w;
    float v = 0.f;
    EXPECT_TRUE(FileManagerMainMenu::GetInstance().DeserializeAndGetData(
        w, v, std::string(C::SETTINGSINFOPATH)));
    return w;
  }
  // A later run: the first run is over and the inventory exists.
  void NotFirstRun() {
    engine::Prefs::SetInt(C::ISFIRSTGAME, 0);
    // The inventory file exists but holds no records, which is enough for a later run.
    FileManagerMainMenu::GetInstance().SerializeAndSave(std::vector<PurchaseRecord>{},
                                                        std::string(C::ASSETPURCHASEINFOPATH), 1.f);
  }
  // Differs from the authored defaults in every field, for example 250 against 180 for sensitivity
  // and 80 against 60 for the field of view, so a mix-up of the two sources shows at once.
  static Wrapper Custom() {
    return {{250, true, false}, {S::GraphicsQuality::LOW, S::FrameRate::FPS_LOW, 80, 30, 40}};
  }
  engine::Camera* camera = nullptr;
};

TEST_F(Settings, TheFirstRunKeepsASettingsFileThatReads) {
  // The stored settings were lost (a first run again), but the player's settings file reads.
  WriteSettings(Custom());
  // NotFirstRun() is left out on purpose of the case: the first-run flag must not make the screen
  // overwrite a file that can be read.
  SettingsManagerMainMenu* screen = OpenSettings();
  ASSERT_TRUE(screen->SettingsWrapperManager);
  EXPECT_EQ(*screen->SettingsWrapperManager, Custom());
  EXPECT_EQ(S::SENSITIVITY, 250);
  EXPECT_EQ(S::MUSIC, 30);
}

TEST_F(Settings, AnUnreadableSettingsFileStartsFromTheDefaultsAndIsKeptAside) {
  FileManagerMainMenu::GetInstance();
  {
    // Written past the file manager, so the content is not in its format. The inner block closes
    // the stream, which puts the text on disk before the screen opens.
    std::ofstream out(dataDir() + "/" + std::string(C::SETTINGSINFOPATH), std::ios::trunc);
    out << "written by a newer build";
  }
  SettingsManagerMainMenu* screen = OpenSettings();
  ASSERT_TRUE(screen->SettingsWrapperManager);
  SettingsEditorData d = SettingsEditorData::Load();
  // The defaults are compared as a whole and then as literal numbers, so a change to the authored
  // data fails here too instead of passing against itself.
  EXPECT_EQ(*screen->SettingsWrapperManager, (Wrapper{d.controls, d.media}));
  EXPECT_EQ(S::SENSITIVITY, 180);
  EXPECT_FALSE(S::AUTO_FIRE);
  EXPECT_TRUE(S::VIBRATION);
  EXPECT_EQ(S::GRAPHICS_QUALITY, S::GraphicsQuality::MEDIUM);
  EXPECT_EQ(S::FRAME_RATE, S::FrameRate::FPS_HIGH);
  EXPECT_EQ(S::FIELD_OF_VIEW, 60);
  EXPECT_EQ(S::MUSIC, 70);
  EXPECT_EQ(S::SOUND_EFFECTS, 80);
  EXPECT_EQ(engine::QualitySettings::GetQualityLevel(), 2);
  EXPECT_FLOAT_EQ(camera->fieldOfView, 60.f);
  // The button of the current choice is switched off and the others stay clickable; the same rule
  // holds for quality, frame rate and the open tab.
  EXPECT_FALSE(screen->MidGraphicsButton->interactable);
  EXPECT_TRUE(screen->UltraGraphicsButton->interactable);
  EXPECT_FALSE(screen->FpsHighFrameRateButton->interactable);
  EXPECT_FALSE(screen->ControlsSelectionButton->interactable);
  EXPECT_TRUE(screen->ControlsPanel->activeSelf());
  EXPECT_FALSE(screen->MediaPanel->activeSelf());
  EXPECT_EQ(screen->Vibration->GetComponent<engine::Image>()->sprite, "toggle_on");
  // The defaults reach the file at the next save, which keeps the unreadable file beside it.
  SettingsManagerMainMenu::SaveSettingsData();
  SettingsEditorData defaults = SettingsEditorData::Load();
  EXPECT_EQ(ReadSettings(), (Wrapper{defaults.controls, defaults.media}));
  // The copy carries the full file name plus the suffix, and its text must match the original
  // exactly.
  std::ifstream aside(dataDir() + "/" + std::string(C::SETTINGSINFOPATH) + ".damaged");
  std::string kept((std::istreambuf_iterator<char>(aside)), std::istreambuf_iterator<char>());
  EXPECT_EQ(kept, "written by a newer build");
}

TEST_F(Settings, ALaterRunShowsTheFileAndLeavingSavesTheEdits) {
  NotFirstRun();
  WriteSettings(Custom());
  SettingsManagerMainMenu* screen = OpenSettings();
  EXPECT_EQ(*screen->SettingsWrapperManager, Custom());
  EXPECT_EQ(S::SENSITIVITY, 250);
  EXPECT_TRUE(S::AUTO_FIRE);
  EXPECT_EQ(S::GRAPHICS_QUALITY, S::GraphicsQuality::LOW);
  EXPECT_EQ(engine::QualitySettings::GetQualityLevel(), 1);
  EXPECT_FLOAT_EQ(camera->fieldOfView, 80.f);

  // The fraction is cut off, not rounded: 37.9 becomes 37, where rounding would give 38.
  screen->SensitivitySlider->SetValue(37.9f);
  EXPECT_EQ(screen->SettingsWrapperManager->WrapperControlData.Sensitivity, 37);
  EXPECT_EQ(S::SENSITIVITY, 37);
  // The file had vibration off, so one click turns it on.
  screen->Vibration->onClick.Invoke();
  EXPECT_TRUE(S::VIBRATION);
  EXPECT_EQ(screen->Vibration->GetComponent<engine::Image>()->sprite, "toggle_on");
  screen->SetGraphicsToUltra();
  EXPECT_EQ(engine::QualitySettings::GetQualityLevel(), 5);
  // The level is 5 after the ultra choice. A frame rate change must leave it alone, so the two
  // groups of buttons stay independent.
  int before = engine::QualitySettings::GetQualityLevel();
  screen->SetFpsToMedium();
  EXPECT_EQ(S::FRAME_RATE, S::FrameRate::FPS_MEDIUM);
  EXPECT_EQ(engine::QualitySettings::GetQualityLevel(), before);
  EXPECT_FALSE(screen->FpsMediumFrameRateButton->interactable);
  EXPECT_TRUE(screen->FpsLowFrameRateButton->interactable);
  screen->MediaSelectionButton->onClick.Invoke();
  EXPECT_TRUE(screen->MediaPanel->activeSelf());
  EXPECT_FALSE(screen->ControlsPanel->activeSelf());

  screen->BackButton->onClick.Invoke();
  EXPECT_FALSE(screen->SettingsPanel->activeSelf());
  // The sensitivity, vibration, quality and frame rate edits are in; auto fire and the last three
  // media values still come from Custom().
  Wrapper expected = {{37, true, true},
                      {S::GraphicsQuality::ULTRA, S::FrameRate::FPS_MEDIUM, 80, 30, 40}};
  EXPECT_EQ(ReadSettings(), expected);

  // A new process reads back exactly what was saved.
  SimulateRestart();
  // The scene is built anew, so the screen pointer has to be fetched again.
  screen = OpenSettings();
  EXPECT_EQ(*screen->SettingsWrapperManager, expected);
  EXPECT_EQ(S::SENSITIVITY, 37);
}

// One click must move the sliders, the statics, the camera and the quality level together, with no
// save or reopening in between.
TEST_F(Settings, ResettingTheMediaTabReappliesTheDefaultsAtOnce) {
  NotFirstRun();
  WriteSettings(Custom());
  SettingsManagerMainMenu* screen = OpenSettings();
  screen->DefaultMediaButton->onClick.Invoke();
  EXPECT_EQ(engine::QualitySettings::GetQualityLevel(), 2);
  EXPECT_FLOAT_EQ(camera->fieldOfView, 60.f);
  EXPECT_FLOAT_EQ(screen->FieldOfViewSlider->value(), 60.f);
  EXPECT_FLOAT_EQ(screen->MusicSlider->value(), 70.f);
  EXPECT_FLOAT_EQ(screen->SoundEffectsSlider->value(), 80.f);
  EXPECT_EQ(S::MUSIC, 70);
  EXPECT_EQ(S::SENSITIVITY, 250);  // the controls tab is untouched
}

// A stored number that matches no quality falls back to ultra for the engine level and the
// buttons, but the static keeps the number as it was read: 4 stays 4 although the level is 5.
TEST_F(Settings, AStoredQualityThatIsNoLevelShowsUltra) {
  for (int stored : {4, 0}) {
    SCOPED_TRACE(stored);
    // Each round starts as a new process, so the second number is loaded from its own file and not
    // taken from the first round's state.
    SimulateRestart();
    NotFirstRun();
    Wrapper w = Custom();
    w.WrapperMediaData.GraphicsQuality = static_cast<S::GraphicsQuality>(stored);
    // 33 matches no frame rate, so neither the lowest nor the highest button may be marked as
    // chosen.
    w.WrapperMediaData.FrameRate = static_cast<S::FrameRate>(33);
    WriteSettings(w);
    SettingsManagerMainMenu* screen = OpenSettings();
    EXPECT_EQ(engine::QualitySettings::GetQualityLevel(), 5);
    EXPECT_FALSE(screen->UltraGraphicsButton->interactable);
    EXPECT_TRUE(screen->LowGraphicsButton->interactable);
    EXPECT_EQ(static_cast<int>(S::GRAPHICS_QUALITY), stored);
    for (auto* b : {screen->FpsLowFrameRateButton.get(), screen->FpsUltraFrameRateButton.get()})
      EXPECT_TRUE(b->interactable);
  }
}

TEST_F(Settings, AnInventorySaveBeforeTheScreenStartedKeepsThePlayersSettings) {
  NotFirstRun();
  WriteSettings(Custom());
  // A match scene saves the inventory with no settings screen in this run (the ledger was
  // loaded before the match).
  RemoteValueFetch::FetchDataFromRemote();
  // No screen has loaded the settings at this point. The save has to bring them in from the file
  // first, or it would replace the player's values.
  RemoteValueFetch::SaveData();
  EXPECT_EQ(ReadSettings(), Custom());
  EXPECT_EQ(S::SENSITIVITY, 250);
  EXPECT_TRUE(S::IsLoaded());

  // With no file at all the statics take the authored defaults, never zeros.
  SimulateRestart();
  std::filesystem::remove(dataDir() + "/" + std::string(C::SETTINGSINFOPATH));
  SettingsManagerMainMenu::SaveSettingsData();
  SettingsEditorData d = SettingsEditorData::Load();
  EXPECT_EQ(ReadSettings(), (Wrapper{d.controls, d.media}));
}

TEST_F(Settings, APreScreenGraphicsCallDoesNothing) {
  LoadScene("menu", [](engine::Scene&) {
    // Disabled while the scene is built and given no widgets, so the setters are called on a
    // screen with nothing loaded. They must change neither the engine level nor the loaded state
    // of the statics.
    GameObject::Create("Settings")->AddComponent<SettingsManagerMainMenu>()->SetEnabled(false);
  });
  auto* screen = engine::FindObjectOfType<SettingsManagerMainMenu>();
  int level = engine::QualitySettings::GetQualityLevel();
  screen->SetGraphicsToUltra();
  screen->SetFpsToUltra();
  EXPECT_EQ(engine::QualitySettings::GetQualityLevel(), level);
  EXPECT_FALSE(S::IsLoaded());
}

}  // namespace
