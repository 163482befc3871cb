/*
 * Checks the static settings for quality, screen, device, scene rendering and vibration: which
 * calls take effect, which are ignored, and that a simulated restart brings back the defaults. The
 * tests write these statics directly, so without that reset a value set in one place would carry
 * over to whatever runs next.
 */
#include "engine/presentation/Handheld.h"
#include "engine/presentation/QualitySettings.h"
#include "engine/presentation/RenderSettings.h"
#include "engine/presentation/Screen.h"
#include "engine/presentation/SystemInfo.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

class SettingsTest : public testing_support::EngineFixture {};

TEST_F(SettingsTest, QualityLevelByIndexAppliesThatLevelsRow) {
  EXPECT_EQ(QualitySettings::GetQualityLevel(), 2);
  ASSERT_EQ(QualitySettings::names().size(), 6u);
  EXPECT_EQ(QualitySettings::names()[1], "Low");
  EXPECT_EQ(QualitySettings::names()[5], "Ultra");

  QualitySettings::SetQualityLevel(5, true);
  EXPECT_EQ(QualitySettings::GetQualityLevel(), 5);
  // Compared with the level's own row, so the check holds if the table is changed.
  EXPECT_EQ(QualitySettings::antiAliasing, QualitySettings::levels()[5].antiAliasing);
  EXPECT_TRUE(QualitySettings::lastAppliedExpensiveChanges());
  QualitySettings::SetQualityLevel(1, false);
  EXPECT_EQ(QualitySettings::GetQualityLevel(), 1);
  EXPECT_EQ(QualitySettings::shadows, ShadowQuality::Disable);
  EXPECT_EQ(QualitySettings::setCount(), 2);

  // Valid indices are 0 to 5. Others are ignored entirely: the level stays at 1 and setCount stays
  // at 2.
  for (int bad : {-1, 6, 100}) QualitySettings::SetQualityLevel(bad);
  EXPECT_EQ(QualitySettings::GetQualityLevel(), 1);
  EXPECT_EQ(QualitySettings::setCount(), 2);

  SimulateRestart();
  EXPECT_EQ(QualitySettings::GetQualityLevel(), 2);
}

TEST_F(SettingsTest, ScreenResolutionRequestsAreRecorded) {
  Screen::width = 2340;
  Screen::height = 1080;
  Screen::SetResolution(1560, 720, true);
  // A zero or negative side drops the request, so only the first and last of the four calls are
  // recorded.
  Screen::SetResolution(0, 720, true);
  Screen::SetResolution(2340, -1, false);
  Screen::SetResolution(2340, 1080, true);
  const auto& r = Screen::resolutionRequests();
  ASSERT_EQ(r.size(), 2u);
  EXPECT_EQ(r[0].width, 1560);
  EXPECT_EQ(r[0].height, 720);
  EXPECT_TRUE(r[0].fullScreen);
  // Width and height still hold the values assigned above, not the 1560 x 720 of the first
  // request.
  EXPECT_EQ(Screen::width, 2340);
  EXPECT_EQ(Screen::height, 1080);
  Screen::sleepTimeout = SleepTimeout::NeverSleep;

  SimulateRestart();
  EXPECT_TRUE(Screen::resolutionRequests().empty());
  EXPECT_EQ(Screen::sleepTimeout, SleepTimeout::SystemSetting);
}

TEST_F(SettingsTest, DeviceAndSceneStaticsStartCleanInANewProcess) {
  // Each value differs from its default, such as 2 processors against 8, so a setting that was not
  // reset would show.
  SystemInfo::processorCount = 2;
  SystemInfo::graphicsDeviceName = "PowerVR Rogue GE8320";
  SystemInfo::systemMemorySize = 2048;
  RenderSettings::fog = true;
  RenderSettings::fogDensity = 0.05f;
  RenderSettings::skybox = Material::Create("Skybox/Sunny");
  Handheld::Vibrate();
  Handheld::Vibrate();
  // Vibration has no result to inspect, so the calls are counted instead.
  EXPECT_EQ(Handheld::vibrateCount(), 2);

  SimulateRestart();
  EXPECT_EQ(SystemInfo::processorCount, 8);
  EXPECT_EQ(SystemInfo::graphicsDeviceName, "Adreno (TM) 618");
  EXPECT_EQ(SystemInfo::systemMemorySize, 4096);
  EXPECT_FALSE(RenderSettings::fog);
  EXPECT_FLOAT_EQ(RenderSettings::fogDensity, 0.01f);
  EXPECT_EQ(RenderSettings::skybox, nullptr);
  EXPECT_EQ(Handheld::vibrateCount(), 0);
}

}  // namespace
