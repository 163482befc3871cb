/*
 * Checks the parts that fit the game to the device: the frame rate meter, the gameplay resolution,
 * the first-run graphics preset, the fps display and the ground colliders near the player. The
 * fixtures build tiny scenes and step frames by hand, so measured rates come out exact. The meter
 * works with two separate times, engine time for its 5 s measurements and an injected wall clock
 * for the match average, and carries its results to the next match through Prefs. Table-driven
 * tests that rebuild a scene first clear the state a former round would leave behind.
 */
#include <string>

#include "engine/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/presentation/QualitySettings.h"
#include "engine/presentation/Screen.h"
#include "engine/presentation/SystemInfo.h"
#include "engine/ui/Image.h"
#include "frontend/DefaultGraphicsSetter.h"
#include "frontend/DisplayFPSSettings.h"
#include "frontend/SettingsMainMenu.h"
#include "frontend/SettingsManagerMainMenu.h"
#include "match/CalculateAndSetAverageFrameRate.h"
#include "match/GroundCollider.h"
#include "match/GroundCollidersObjectsLoader.h"
#include "match/ResolutionSetter.h"
#include "match/fpscounter.h"
#include "support/EngineFixture.h"

using namespace engine;
using Meter = CalculateAndSetAverageFrameRate;

namespace {

class Performance : public testing_support::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    // The lambda reads the member through this, so a test moves the clock by adding to wallClock.
    Clock::Set([this] { return wallClock; });
  }
  void TearDown() override {
    // Removes the lambda before the fixture it points to is destroyed; left in place, a later
    // clock read would go through a dangling this.
    Clock::Set(nullptr);
    EngineFixture::TearDown();
  }

  // Tests write their Prefs before calling this, so that the meter meets them as the result of an
  // earlier match.
  Meter* BuildMatch() {
    LoadScene("match", [](Scene&) {
      GameObject::Create("FrameRate")->AddComponent<CalculateAndSetAverageFrameRate>();
    });
    return Meter::GetInstance();
  }

  // Runs exactly `frames` frames over a little more than 5 s of real time, so that a 5 s wait
  // begun before them resumes in the last one.
  void FramesInFiveSeconds(int frames) { RunFrames(frames, 5.f / (frames - 0.5f)); }

  static int Cap() { return Application::targetFrameRate(); }
  static int Quality() { return QualitySettings::GetQualityLevel(); }
  // Callers pass a fallback that differs from the value they expect, so a key that was not written
  // fails the check.
  static int Stored(std::string_view key, int fallback) { return Prefs::GetInt(key, fallback); }

  // Seconds. Stepping frames does not move it, which lets a test give the same frames any match
  // length, even zero.
  double wallClock = 1'700'000'000.0;
};

TEST_F(Performance, FirstMatchMeasuresAndPicksQualityAndCap) {
  // The stored average is frames divided by 5 s in whole numbers: 300 gives 60, 294 gives 58 (58.8
  // cut off), 150 gives 30. The 60 ends on quality 5 and cap 55, the 30 on quality 1 and cap 30,
  // while 58 goes on to a probe and so shows the probe's cap of 75.
  struct Case {
    int frames, quality, cap, stored;
    bool probes;
  } cases[] = {{300, 5, 55, 60, false}, {294, 1, 75, 58, true}, {150, 1, 30, 30, false}};
  for (const auto& c : cases) {
    Prefs::DeleteAll();
    Meter* meter = BuildMatch();
    EXPECT_EQ(Cap(), 45);
    meter->StartCalculatingFrameRateGamePlayStarted();
    // The measurement runs under a cap of 90, above the rates in the table, so the cap does not
    // hide what the device can do.
    EXPECT_EQ(Cap(), 90);
    EXPECT_EQ(Quality(), 2);
    // For 300 frames each lasts 5 / 299.5 s, about 0.0167. After 299 of them 4.992 s have passed,
    // and the 300th crosses the 5 s mark, so the wait ends with exactly 300 frames counted.
    FramesInFiveSeconds(c.frames);
    EXPECT_EQ(Quality(), c.quality) << c.frames;
    EXPECT_EQ(Stored(Meter::GraphicsLevelPrefs, 100), c.quality);
    EXPECT_EQ(Stored(Meter::AverageFramePrefs, 90), c.stored);
    // Quality and average are stored when the wait ends; the new cap is checked one frame later.
    RunFrames(1);
    EXPECT_EQ(Cap(), c.cap) << c.frames;
  }
}

TEST_F(Performance, ProbeSetsCapFromFramesAndTheAverageStartsAfterIt) {
  // The middle rows end 4 below the measured average: 284 frames give 56 and cap 52, 250 give 50
  // and 46, 170 give 34 and 30. At the top 58 gives 55. At the bottom 33 still gives 30, but
  // quality drops from 2 to 1, so 170 and 169 frames mark the two sides of that step.
  struct Case {
    int frames, cap, quality;
  } cases[] = {{290, 55, 2}, {284, 52, 2}, {250, 46, 2}, {170, 30, 2}, {169, 30, 1}};
  for (const auto& c : cases) {
    Prefs::DeleteAll();
    // A stored level and an average of 56 lead the start into the probe and not into a first
    // measurement, so quality stays at 2 here.
    Prefs::SetInt(Meter::GraphicsLevelPrefs, 2);
    Prefs::SetInt(Meter::AverageFramePrefs, 56);
    Meter* meter = BuildMatch();
    meter->StartCalculatingFrameRateGamePlayStarted();
    EXPECT_EQ(Quality(), 2);
    RunFrames(1);  // the probe's first frame
    EXPECT_EQ(Cap(), 75);
    wallClock += 100.0;  // the probe's time is not part of the match average
    FramesInFiveSeconds(c.frames);
    EXPECT_EQ(Cap(), c.cap) << c.frames;
    EXPECT_EQ(Quality(), c.quality) << c.frames;
    EXPECT_EQ(Stored(Meter::GraphicsLevelPrefs, 100), c.quality);
    EXPECT_EQ(Stored(Meter::AverageFramePrefs, 0), c.frames / 5);
    // The probe's frames are dropped too. The 40 frames and 1 s that follow must give 40; with the
    // extra 100 s counted the average would come out near zero.
    EXPECT_EQ(meter->_frameCount, 0);

    RunFrames(40);
    wallClock += 1.0;
    meter->CalculateFrameRateGamePlayFinished();
    EXPECT_EQ(meter->AverageFrameRate, 40);
  }
}

TEST_F(Performance, HighStoredAverageCapsWithoutProbing) {
  // With 57 stored at quality 5 the cap of 55 is set at once. The 400 frames below give a probe
  // time to show itself, and neither the cap nor the stored average may move.
  Prefs::SetInt(Meter::GraphicsLevelPrefs, 5);
  Prefs::SetInt(Meter::AverageFramePrefs, 57);
  Meter* meter = BuildMatch();
  meter->StartCalculatingFrameRateGamePlayStarted();
  EXPECT_EQ(Cap(), 55);
  EXPECT_EQ(Quality(), 5);
  RunFrames(400);
  EXPECT_EQ(Cap(), 55);
  EXPECT_EQ(Stored(Meter::AverageFramePrefs, 0), 57);
}

TEST_F(Performance, MatchEndStoresTheWallClockAverage) {
  Prefs::SetInt(Meter::GraphicsLevelPrefs, 5);
  Prefs::SetInt(Meter::AverageFramePrefs, 57);
  Meter* meter = BuildMatch();
  meter->StartCalculatingFrameRateGamePlayStarted();
  RunFrames(3000);
  // 3000 frames over 60 s of wall clock make 50, whatever engine time the frames took. The end of
  // the match also puts the cap back to the 45 seen before the start.
  wallClock += 60.0;
  meter->CalculateFrameRateGamePlayFinished();
  EXPECT_EQ(meter->AverageFrameRate, 50);
  EXPECT_EQ(Stored(Meter::AverageFramePrefs, 0), 50);
  EXPECT_EQ(Cap(), 45);
}

TEST_F(Performance, MatchEndWithoutTimeOrFramesKeepsTheStoredAverage) {
  Prefs::SetInt(Meter::GraphicsLevelPrefs, 5);
  Prefs::SetInt(Meter::AverageFramePrefs, 57);
  Meter* meter = BuildMatch();
  meter->StartCalculatingFrameRateGamePlayStarted();
  // 100 frames over 0 s have no average, so the stored 57 has to be kept instead of dividing by
  // zero.
  RunFrames(100);  // the wall clock stands still
  meter->CalculateFrameRateGamePlayFinished();
  EXPECT_EQ(meter->AverageFrameRate, 57);
  EXPECT_EQ(Stored(Meter::AverageFramePrefs, 0), 57);
  EXPECT_EQ(Cap(), 45);

  // The new start must reset the frame count: the 100 earlier frames over these 10 s would store
  // 10. With no frames at all the result would be 0, which must not replace 57 either.
  meter->StartCalculatingFrameRateGamePlayStarted();
  wallClock += 10.0;
  meter->CalculateFrameRateGamePlayFinished();  // no frame counted
  EXPECT_EQ(Stored(Meter::AverageFramePrefs, 0), 57);
}

TEST_F(Performance, MatchEndingDuringAProbeStopsIt) {
  Prefs::SetInt(Meter::GraphicsLevelPrefs, 2);
  Prefs::SetInt(Meter::AverageFramePrefs, 40);
  Meter* meter = BuildMatch();
  meter->StartCalculatingFrameRateGamePlayStarted();
  RunFrames(60);
  wallClock += 1.0;
  meter->CalculateFrameRateGamePlayFinished();
  // Runs past the 5 s at which the probe would have finished. Had it survived the end of the
  // match, it would now replace the menu cap or the stored quality.
  RunSeconds(6.f);
  EXPECT_EQ(Cap(), 45);
  EXPECT_EQ(Stored(Meter::GraphicsLevelPrefs, 0), 2);
}

class Resolution : public testing_support::EngineFixture {
 protected:
  // The screen size is set before the scene loads, so the new setter starts from it and can return
  // to it after gameplay.
  ResolutionSetter* Build(int w, int h) {
    Screen::width = w;
    Screen::height = h;
    LoadScene("menu", [](Scene&) { GameObject::Create("Res")->AddComponent<ResolutionSetter>(); });
    return ResolutionSetter::GetInstance();
  }
};

TEST_F(Resolution, GameplaySizeAboutSevenHundredTwentyLines) {
  // The numbers fit a divisor of height / 720, held between 1 and 1.6. 1080 lines give 1.5, so
  // 2340 becomes 1560. 1440 lines would give 2 but are held at 1.6, so 3040x1440 becomes 1900x900.
  // 1152 lines reach 1.6 exactly, and 720 or fewer are left alone.
  struct Case {
    int w, h, gw, gh;
  } cases[] = {{2340, 1080, 1560, 720}, {3040, 1440, 1900, 900}, {1280, 720, 1280, 720},
               {960, 540, 960, 540},    {1920, 1152, 1200, 720}, {2560, 1200, 1600, 750}};
  for (const auto& c : cases) {
    ResolutionSetter* setter = Build(c.w, c.h);
    ASSERT_NE(setter, nullptr);
    setter->GamePlayStarted();
    EXPECT_EQ(Screen::width, c.gw) << c.w << "x" << c.h;
    EXPECT_EQ(Screen::height, c.gh) << c.w << "x" << c.h;
    EXPECT_TRUE(Screen::fullScreen);
    setter->GamePlayFinished();
    EXPECT_EQ(Screen::width, c.w);
    EXPECT_EQ(Screen::height, c.h);
    // The setter survives scene loads, so without this the next round would get the old instance
    // with the old screen size.
    DestroyImmediate(setter->gameObject());
  }
}

TEST_F(Resolution, OneInstanceSurvivesSceneLoads) {
  ResolutionSetter* first = Build(2340, 1080);
  // The second scene brings a setter of its own; the newcomer has to go and the first one stay the
  // instance.
  LoadScene("other", [](Scene&) { GameObject::Create("Res")->AddComponent<ResolutionSetter>(); });
  RunFrames(1);
  EXPECT_EQ(ResolutionSetter::GetInstance(), first);
  EXPECT_EQ(FindObjectsOfType<ResolutionSetter>().size(), 1u);
}

TEST_F(Resolution, ManualDivisionIgnoresValuesAtOrBelowZero) {
  ResolutionSetter* setter = Build(2340, 1080);
  setter->DivideResolutionManually(2.f);
  EXPECT_EQ(Screen::width, 1170);
  EXPECT_EQ(Screen::height, 540);
  // Zero would divide by zero and a negative value would flip the sign of the size, so both must
  // leave the 1170 from the valid call untouched.
  for (float bad : {0.f, -1.f}) {
    setter->DivideResolutionManually(bad);
    EXPECT_EQ(Screen::width, 1170);
    EXPECT_EQ(setter->_gameplayWidth, 1170);
  }
}

class DevicePreset : public testing_support::EngineFixture {
 protected:
  SettingsManagerMainMenu* BuildSettings() {
    LoadScene("menu", [](Scene&) {
      GameObject::Create("Settings")->AddComponent<SettingsManagerMainMenu>();
      GameObject::Create("Preset")->AddComponent<DefaultGraphicsSetter>();
    });
    return FindObjectOfType<SettingsManagerMainMenu>();
  }
  // Sets the static device facts that the preset reads; memory is compared in the same unit as the
  // 2999 and 4000 of the table.
  void Device(int cores, int shader, int memory, std::string chip) {
    SystemInfo::processorCount = cores;
    SystemInfo::graphicsShaderLevel = shader;
    SystemInfo::systemMemorySize = memory;
    SystemInfo::graphicsDeviceName = std::move(chip);
  }
};

TEST_F(DevicePreset, ByDeviceClassOnce) {
  using GQ = SettingsMainMenu::GraphicsQuality;
  using FR = SettingsMainMenu::FrameRate;
  // The last four rows each have a reason to land in the low class: four cores despite a strong
  // chip, shader level 35, memory of 2999, or a PowerVR chip. Above them, core count and chip
  // change single results: ten cores turn quality 2 into 0 with the same settings, and Adreno 660
  // raises just the frame rate.
  struct Case {
    int cores, shader, memory;
    const char* chip;
    int quality;
    GQ graphics;
    FR rate;
  } cases[] = {
      {8, 45, 8000, "Adreno 740", 5, GQ::ULTRA, FR::FPS_ULTRA},
      {6, 45, 4000, "Mali-G76", 2, GQ::MEDIUM, FR::FPS_HIGH},
      {10, 45, 4000, "Mali-G76", 0, GQ::MEDIUM, FR::FPS_HIGH},
      {6, 45, 4000, "Some GPU", 1, GQ::MEDIUM, FR::FPS_HIGH},
      {6, 45, 4000, "Adreno 660", 2, GQ::MEDIUM, FR::FPS_ULTRA},
      {4, 45, 8000, "Adreno 740", 1, GQ::LOW, FR::FPS_MEDIUM},
      {6, 35, 4000, "Mali-G76", 1, GQ::LOW, FR::FPS_MEDIUM},
      {6, 45, 2999, "Mali-G76", 1, GQ::LOW, FR::FPS_MEDIUM},
      {6, 45, 4000, "PowerVR Rogue GE8320", 1, GQ::LOW, FR::FPS_MEDIUM},
  };
  for (const auto& c : cases) {
    Prefs::DeleteAll();
    SettingsManagerMainMenu* settings = BuildSettings();
    settings->SetGraphicsToMedium();
    settings->SetFpsToHigh();
    // Level 3 is not the result of any row, so a matching level below must have been written by
    // the preset.
    QualitySettings::SetQualityLevel(3);
    Device(c.cores, c.shader, c.memory, c.chip);
    auto* preset = FindObjectOfType<DefaultGraphicsSetter>();
    preset->SetDefaultValues(settings);
    EXPECT_EQ(QualitySettings::GetQualityLevel(), c.quality) << c.chip << " " << c.cores;
    EXPECT_EQ(SettingsMainMenu::GRAPHICS_QUALITY, c.graphics) << c.chip << " " << c.cores;
    EXPECT_EQ(SettingsMainMenu::FRAME_RATE, c.rate) << c.chip << " " << c.cores;
    EXPECT_EQ(Prefs::GetInt(DefaultGraphicsSetter::FirstGamePrefs), 1);

    // Once per install.
    settings->SetGraphicsToHigh();
    // HIGH is not a result of any row either; it survives this second call because the stored
    // first-game mark is already 1.
    preset->SetDefaultValues(settings);
    EXPECT_EQ(SettingsMainMenu::GRAPHICS_QUALITY, GQ::HIGH);
  }
}

class FrameCounter : public testing_support::EngineFixture {};

TEST_F(FrameCounter, ShowsDoubledHalfSecondCountAndTheSetting) {
  LoadScene("match", [](Scene&) {});
  GameObject* counter = GameObject::Create("Fps");
  Text* text = counter->AddComponent<Text>();
  counter->AddComponent<fpscounter>()->fpsText = text;
  // Binary-exact frame lengths: four frames of 0.125 s fill the half second.
  RunFrames(4, 0.125f);
  EXPECT_EQ(text->text, "");
  // The sum reaches 0.5 s with the fourth frame, but the text is written by the next one: 4 frames
  // counted, doubled to 8.
  RunFrames(1, 0.125f);
  EXPECT_EQ(text->text, "8fps");
  // The new half second starts with the showing frame counted and its length added.
  RunFrames(6, 0.0625f);
  EXPECT_EQ(text->text, "8fps");
  // One frame and 0.125 s were carried over. Six frames of 0.0625 s add 0.375 s and reach 0.5 with
  // 7 counted, so this frame writes 14.
  RunFrames(1, 0.0625f);
  EXPECT_EQ(text->text, "14fps");

  EXPECT_FALSE(DisplayFPSSettings::ToDisplayFPSInGamePlay());
  GameObject* button = GameObject::Create("FpsButton");
  auto* image = button->AddComponent<Image>();
  // The image and both sprites have to be in place before the component becomes active, since the
  // "off" sprite is expected right after activation.
  button->SetActive(false);
  auto* setting = button->AddComponent<DisplayFPSSettings>();
  setting->FPSDisplayButtonImage = image;
  setting->OnSprite = "on";
  setting->OffSprite = "off";
  button->SetActive(true);
  EXPECT_EQ(image->sprite, "off");
  setting->ChangeFpsDisplaySettings();
  EXPECT_TRUE(DisplayFPSSettings::ToDisplayFPSInGamePlay());
  EXPECT_EQ(image->sprite, "on");
  EXPECT_EQ(Prefs::GetInt(DisplayFPSSettings::DisplayFpsPrefs), 1);
  setting->ChangeFpsDisplaySettings();
  EXPECT_EQ(image->sprite, "off");
  EXPECT_EQ(Prefs::GetInt(DisplayFPSSettings::DisplayFpsPrefs), 1 - 1);
}

class GroundZones : public testing_support::EngineFixture {
 protected:
  // Zone and walls share the origin's surroundings, while the outside wall and the player area
  // start far away. A second call replaces the walls and the player area in the fixture's
  // references.
  void BuildMap() {
    LoadScene("map", [this](Scene&) {
      GameObject* zone = GameObject::Create("Zone");
      auto* trigger = zone->AddComponent<BoxCollider>();
      // Centred on the origin, the zone reaches 10 units each way in x and z. The walls at x -6, 0
      // and 6 lie inside, the one at 40 outside.
      trigger->SetSize({20.f, 4.f, 20.f});
      trigger->SetIsTrigger(true);
      zone->AddComponent<Rigidbody>()->SetIsKinematic(true);
      zone->AddComponent<GroundCollidersObjectsLoader>();
      // Starts disabled; the loader enables it after it has gathered the walls.
      zone->AddComponent<GroundCollider>()->SetEnabled(false);
      for (int i = 0; i < 3; ++i) {
        GameObject* wall = GameObject::Create("Wall" + std::to_string(i));
        wall->transform()->SetPosition({-6.f + 6.f * i, 0.f, 0.f});
        walls[i] = wall->AddComponent<BoxCollider>();
      }
      GameObject* outside = GameObject::Create("Outside");
      outside->transform()->SetPosition({40.f, 0.f, 0.f});
      farWall = outside->AddComponent<BoxCollider>();

      GameObject* area = GameObject::Create("PlayerArea");
      area->SetTag("playerarea");
      area->transform()->SetPosition({100.f, 0.f, 0.f});
      auto* sphere = area->AddComponent<SphereCollider>();
      sphere->SetRadius(1.f);
      sphere->SetIsTrigger(true);
      area->AddComponent<Rigidbody>()->SetIsKinematic(true);
      playerArea = area;
    });
  }
  bool WallsOn() const {
    bool on = true;
    for (const auto& w : walls) on = on && w->enabled();
    return on;
  }
  // Not the negation of WallsOn: when the walls disagree, both return false, so a half-switched
  // zone fails either check.
  bool WallsOff() const {
    bool off = true;
    for (const auto& w : walls) off = off && !w->enabled();
    return off;
  }
  Ref<BoxCollider> walls[3];
  Ref<BoxCollider> farWall;
  Ref<GameObject> playerArea;
};

TEST_F(GroundZones, FarCollidersSwitchWithThePlayerArea) {
  BuildMap();
  RunSeconds(1.f);
  EXPECT_TRUE(WallsOff());
  EXPECT_TRUE(farWall->enabled());
  // Together with the first second this makes 5.5 s, by which time the loader has finished, handed
  // over to the zone and disabled itself.
  RunSeconds(4.5f);
  EXPECT_TRUE(GroundCollidersObjectsLoader::Set);
  auto* zone = FindObjectOfType<GroundCollider>();
  EXPECT_TRUE(zone->enabled());
  EXPECT_EQ(zone->ObjectsInThisArea.size(), 3u);
  EXPECT_FALSE(FindObjectOfType<GroundCollidersObjectsLoader>()->enabled());

  // At z 8 the sphere of radius 1 lies inside the zone's edge at 10 and away from the walls at z
  // 0. Later it enters from the other side, at -8.
  playerArea->transform()->SetPosition({0.f, 0.f, 8.f});
  RunFrames(3);
  EXPECT_TRUE(WallsOn());
  playerArea->transform()->SetPosition({100.f, 0.f, 0.f});
  RunFrames(3);
  EXPECT_TRUE(WallsOff());
  playerArea->transform()->SetPosition({0.f, 0.f, -8.f});
  RunFrames(3);
  EXPECT_TRUE(WallsOn());
  EXPECT_TRUE(farWall->enabled());
}

TEST_F(GroundZones, PlayerInsideAtLoadSwitchesOnOnceAndLaterMatchesKeepAllOn) {
  BuildMap();
  // The player area stands in the zone before loading ends, so the walls must come back on without
  // a later entry.
  playerArea->transform()->SetPosition({0.f, 0.f, 8.f});
  RunSeconds(5.5f);
  EXPECT_TRUE(WallsOn());
  EXPECT_FALSE(FindObjectOfType<GroundCollider>()->StartIt);

  // The zones load once per process: a later match keeps every collider on.
  BuildMap();
  // Longer than the first load took, so a second switch-off would have shown by now.
  RunSeconds(6.f);
  EXPECT_TRUE(WallsOn());
  EXPECT_FALSE(FindObjectOfType<GroundCollidersObjectsLoader>()->enabled());
}

}  // namespace
