/*
 * Plays whole matches in-process through the menus and checks the road taken by what is left
 * behind: the list of menu presses, the printed report, the saved prefs and the files on disk.
 * Each run gets a data folder under the fixture's own, and the folder's name decides who is
 * playing: a new name gives a new player, a name used before gives one with a save. Tests build
 * their options from one seeded base, run them, then search the captured text and presses with the
 * helpers. A second run in the same test needs the runtime reset first.
 */
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "PlayCommand.h"
#include "core/ExtentionMethods.h"
#include "core/FileManagerMainMenu.h"
#include "core/PersonalInfoMainMenu.h"
#include "core/PlayerConstantDataMainMenu.h"
#include "engine/Engine.h"
#include "engine/storage/Application.h"
#include "match/MapPartsManager.h"
#include "support/EngineFixture.h"

namespace {
namespace fs = std::filesystem;

// `fps play` as a new player runs it: through the menus, over a data folder of its own.
class MenuRoad : public testing_support::EngineFixture {
 protected:
  struct Run {
    PlayResult result;
    std::string out;
  };

  std::string Folder(const std::string& name) const { return dataDir() + "/" + name; }

  // The data path is set before the match, so everything the run loads or saves goes to `folder`;
  // passing the same name again continues from that save.
  Run Play(const PlayOptions& options, const std::string& folder) {
    engine::Application::SetPersistentDataPath(Folder(folder));
    char* text = nullptr;
    std::size_t size = 0;
    std::FILE* out = open_memstream(&text, &size);
    Run run;
    run.result = PlayMatch(options, out);
    // A memory stream sets `text` and `size` only on a flush or close, so closing must come before
    // the copy. The buffer is then the caller's to free.
    std::fclose(out);
    run.out.assign(text, size);
    std::free(text);
    return run;
  }

  static PlayOptions Seeded() {
    PlayOptions options;
    options.seed = 3;
    return options;
  }

  // `want` appears in `presses` in this order (other presses may come between).
  static bool InOrder(const std::vector<std::string>& presses,
                      const std::vector<std::string>& want) {
    // `next` counts the names matched so far, and one press advances it by at most one. With want
    // {A, C} and presses {A, B, C} it goes 1, 1, 2 and the answer is true; with {C, A} it stops at
    // 1. A name wanted twice must be pressed twice.
    std::size_t next = 0;
    for (const std::string& p : presses)
      if (next < want.size() && p == want[next]) ++next;
    return next == want.size();
  }

  static bool Contains(const std::vector<std::string>& presses, const std::string& name) {
    for (const std::string& p : presses)
      if (p == name) return true;
    return false;
  }

  // The saved value "name: before -> after" the run printed; -1 when it did not change.
  static long long SavedAfter(const std::string& out, const std::string& name) {
    // The leading spaces and the colon keep a longer name that merely ends in `name` from
    // matching.
    const std::string key = "  " + name + ": ";
    const auto at = out.find(key);
    if (at == std::string::npos) return -1;
    const auto arrow = out.find("-> ", at);
    // Steps over the three characters of the arrow; the number ends at the first non-digit, so "
    // games: 1 -> 2" gives 2 whatever text follows.
    return std::atoll(out.c_str() + arrow + 3);
  }
};

TEST_F(MenuRoad, ATeamMatchFromTheSplashAndASecondRunThatSkipsTheConsentGate) {
  const Run first = Play(Seeded(), "player");
  ASSERT_EQ(first.result.exitCode, 0) << first.out;
  EXPECT_EQ(first.result.matches, 1);
  EXPECT_TRUE(InOrder(first.result.menuPresses,
                      {"AcceptPressed", "FourVsFourPressed", "EpisodesPanelPressed3",
                       "SetSunnyMode", "ScarPressed", "StartGameButton"}))
      << testing::PrintToString(first.result.menuPresses);
  EXPECT_NE(first.out.find("Canvas GameStarterCanvas"), std::string::npos);
  EXPECT_EQ(SavedAfter(first.out, "games"), 1);
  const long long cash = SavedAfter(first.out, "cash");
  // Also rules out the -1 of an unchanged balance; the second half looks for this amount on the
  // home screen.
  ASSERT_GT(cash, 0) << first.out;

  engine::Runtime::Reset();
  const Run second = Play(Seeded(), "player");
  ASSERT_EQ(second.result.exitCode, 0) << second.out;
  EXPECT_FALSE(Contains(second.result.menuPresses, "AcceptPressed"));
  EXPECT_EQ(second.result.menuPresses.front(), "FourVsFourPressed");
  // The home shows the balance the first run earned before the second match starts.
  const auto home = second.out.find("Text CashText \"" +
                                    ExtentionMethods::MinimizeInt(static_cast<int>(cash)) + "\"");
  ASSERT_NE(home, std::string::npos) << second.out;
  // Both are offsets into the same output, so the smaller one was printed earlier.
  EXPECT_LT(home, second.out.find("Canvas GameStarterCanvas"));
  EXPECT_EQ(SavedAfter(second.out, "games"), 2);
}

// The chapter and level buttons stand where the team road picks map and weather; the gun choice
// and the start button are common to both.
TEST_F(MenuRoad, ACampaignLevelThroughTheChapterScreens) {
  PlayOptions options = Seeded();
  options.mode = "campaign";
  options.level = 1;
  const Run run = Play(options, "campaign");
  ASSERT_EQ(run.result.exitCode, 0) << run.out;
  EXPECT_TRUE(InOrder(run.result.menuPresses,
                      {"AcceptPressed", "CampaignModePressed", "ChapterButtonPressed1", "Level1",
                       "ScarPressed", "StartGameButton"}))
      << testing::PrintToString(run.result.menuPresses);
  EXPECT_EQ(run.result.endScene, "SkinUnlock");
  EXPECT_EQ(SavedAfter(run.out, "games"), 1);
}

// A locked map is opened on the way by the game's own unlock when the balance covers it.
TEST_F(MenuRoad, ALockedMapIsBoughtOnTheWayWhenTheCashCoversIt) {
  // The path must point at the folder before the save is written, or the run would not find this
  // balance.
  engine::Application::SetPersistentDataPath(Folder("rich"));
  PersonalInfoMainMenu rich;
  rich.TotalCash = 12000;
  rich.TotalGold = 100;
  ASSERT_TRUE(FileManagerMainMenu::GetInstance().SerializeAndSave(
      rich, std::string(PlayerConstantDataMainMenu::PERSONALINFOPATH), 1.0f));
  PlayOptions options = Seeded();
  options.map = "winter";
  const Run run = Play(options, "rich");
  ASSERT_EQ(run.result.exitCode, 0) << run.out;
  EXPECT_TRUE(InOrder(run.result.menuPresses,
                      {"FourVsFourPressed", "ShowUnlockPanelWinter", "BuyWithCashButton",
                       "SetSunnyMode", "ScarPressed", "StartGameButton"}))
      << testing::PrintToString(run.result.menuPresses);
  // The match just played was on the winter map.
  EXPECT_EQ(MapPartsManager::_mapPart, 4);
  // An unchanged balance reads as -1 and fails too, so this asks both that the cash moved and that
  // paying for the map did not take it below zero.
  EXPECT_GE(SavedAfter(run.out, "cash"), 0);
  EXPECT_EQ(engine::Prefs::GetInt("iswinterunlocked", 0), 1);
}

// A new player, short of wins, cash and gold, opens a locked map with its card's video; the
// science-fiction map then goes straight to the match (no weather, no gun choice).
TEST_F(MenuRoad, ALockedMapOpensWithItsCardsVideoWhenNothingElseCoversIt) {
  PlayOptions options = Seeded();
  options.map = "scifi";
  const Run run = Play(options, "video");
  ASSERT_EQ(run.result.exitCode, 0) << run.out;
  // The unlock panel is opened and closed again before the button on the card itself is pressed.
  EXPECT_TRUE(
      InOrder(run.result.menuPresses, {"FourVsFourPressed", "ShowUnlockPanelSciFi", "ClosePressed",
                                       "UnlockNowButtonSciFi", "EpisodesPanelPressed5"}))
      << testing::PrintToString(run.result.menuPresses);
  // The ordered check lets other presses come between, so the absence of a purchase needs its own
  // check.
  EXPECT_FALSE(Contains(run.result.menuPresses, "BuyWithCashButton"));
  EXPECT_EQ(MapPartsManager::_mapPart, 5);
  EXPECT_EQ(engine::Prefs::GetInt("scifimapunlocked", 0), 1);
  EXPECT_EQ(engine::Prefs::GetInt("iswinterunlocked", 0), 0);
}

// What cannot apply is refused before anything is read or written.
TEST_F(MenuRoad, OptionsThatCannotApplyAreRefusedAndNothingIsSaved) {
  // The defaults let a row stop at the last field it varies: "level 0" gives five values and keeps
  // one match and the menu road.
  struct Case {
    const char* what;
    std::string mode, map, weather;
    int level = 1, matches = 1;
    bool direct = false;
  };
  const Case cases[] = {
      {"unknown map", "team", "moon", ""},
      {"unknown weather", "team", "dirt", "fog"},
      {"snow off the winter map", "team", "dirt", "snow"},
      {"weather on the scifi map", "team", "scifi", "rain"},
      {"snow off the winter map, direct", "team", "industrial", "snow", 1, 1, true},
      {"locked snow of a new player", "team", "winter", "snow"},
      {"locked rain of a new player", "team", "dirt", "rain"},
      {"level 0", "campaign", "dirt", "", 0},
      {"level beyond the list", "campaign", "dirt", "", 100000},
      {"locked level 2 of a new player", "campaign", "dirt", "", 2},
      {"no matches", "team", "dirt", "", 1, 0},
      {"unknown mode", "zombies", "dirt", ""},
  };
  int n = 0;
  for (const Case& c : cases) {
    PlayOptions options = Seeded();
    options.mode = c.mode;
    options.map = c.map;
    options.weather = c.weather;
    options.level = c.level;
    options.matches = c.matches;
    options.direct = c.direct;
    // A folder for each case, refused0 to refused11, keeps every player new, which the locked rows
    // depend on, and ties a stray file to its case.
    const std::string folder = "refused" + std::to_string(n++);
    const Run run = Play(options, folder);
    EXPECT_EQ(run.result.exitCode, 2) << c.what;
    std::error_code ec;
    // A folder that was never created counts as nothing saved, as does an empty one; the error
    // code keeps a failed look-up from throwing.
    EXPECT_TRUE(!fs::exists(Folder(folder), ec) || fs::is_empty(Folder(folder), ec)) << c.what;
  }
}

}  // namespace
