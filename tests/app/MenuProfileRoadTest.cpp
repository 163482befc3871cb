#include <cstdio>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "PlayCommand.h"
#include "core/DayRecord.h"
#include "core/FileManagerMainMenu.h"
#include "engine/Engine.h"
#include "engine/storage/Application.h"
#include "frontend/PlayerProfileManagerMainMenu.h"
#include "match/CalculateAndSetAverageFrameRate.h"
#include "platform/notifications/LocalNotifications.h"
#include "support/EngineFixture.h"

namespace {
namespace fs = std::filesystem;

class MenuProfileRoad : public testing_support::EngineFixture {
 protected:
  // Every path under the fixture's folder outside `folder`.
  std::set<std::string> Outside(const std::string& folder) const {
    std::set<std::string> paths;
    for (const auto& e : fs::recursive_directory_iterator(dataDir())) {
      const std::string p = e.path().string();
      if (!p.starts_with(folder)) paths.insert(p);
    }
    return paths;
  }
  static std::string Slurp(const std::string& path) {
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
};

// Three team matches through the menus; back on the home the pilot opens the profile and
// reads what the screen shows of the matches just played.
TEST_F(MenuProfileRoad, ThreeMatchesEndOnTheProfileWithTheirChart) {
  const std::string folder = dataDir() + "/player";
  const std::set<std::string> before = Outside(folder);
  engine::Application::SetPersistentDataPath(folder);
  PlayOptions options;
  options.seed = 5;
  options.matches = 3;
  char* text = nullptr;
  std::size_t size = 0;
  std::FILE* out = open_memstream(&text, &size);
  const PlayResult result = PlayMatch(options, out);
  std::fclose(out);
  const std::string printed(text, size);
  std::free(text);

  ASSERT_EQ(result.exitCode, 0) << printed;
  EXPECT_EQ(result.matches, 3);
  EXPECT_EQ(result.endScene, "Main_MainMenu_Plix");
  EXPECT_EQ(result.menuPresses.back(), "ProfileButton");

  // The chart shows the three recorded matches, kills first, then head shots.
  std::deque<DayRecord> matches;
  float version = 0.f;
  ASSERT_TRUE(FileManagerMainMenu::GetInstance().DeserializeAndGetData(
      matches, version, std::string(PlayerProfileManagerMainMenu::StatsDataPath)));
  ASSERT_EQ(matches.size(), 3u);
  std::string kills = "Profile chart series 1:", heads = "Profile chart series 2:";
  for (std::size_t i = 0; i < matches.size(); ++i) {
    kills += " (" + std::to_string(i + 1) + ", " + std::to_string(matches[i].Kills) + ")";
    heads += " (" + std::to_string(i + 1) + ", " + std::to_string(matches[i].Headshots) + ")";
  }
  EXPECT_NE(printed.find(kills + "\n"), std::string::npos) << printed;
  EXPECT_NE(printed.find(heads + "\n"), std::string::npos) << printed;
  EXPECT_NE(printed.find("Profile row TOTAL KILLS: "), std::string::npos) << printed;
  EXPECT_NE(printed.find("Profile row TOTAL GOLD: "), std::string::npos) << printed;

  // The folder holds the fifteen reminders and the measured frame rate; nothing else changed.
  platform::LocalNotifications reminders(folder + "/notifications.json");
  EXPECT_EQ(reminders.ScheduledNotifications().size(), 15u);
  EXPECT_NE(Slurp(folder + "/prefs.json").find(CalculateAndSetAverageFrameRate::AverageFramePrefs),
            std::string::npos);
  EXPECT_EQ(Outside(folder), before);
}

}  // namespace
