/*
 * Checks how CampaignLevelsData::Load treats the mission rules: a broken level list is reported in
 * the log and corrected in the loaded data, and the shipped list passes without a report. The
 * first test writes its own list into a temporary data root beside copies of the shipped maps; the
 * second reads the shipped root as it is. The log is cleared before each load, so that only the
 * messages of that load are judged.
 */
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/storage/Application.h"
#include "match/CampaignLevelsData.h"
#include "support/EngineFixture.h"

namespace {

namespace fs = std::filesystem;
using engine::Log;

// The shipped root is saved when the fixture is constructed, before UseLevels can replace it.
class CampaignLevelsCheck : public testing_support::EngineFixture {
 protected:
  // The data root applies to the whole process, so it is put back even for tests that never
  // changed it.
  void TearDown() override {
    engine::Application::SetDataRoot(savedRoot);
    EngineFixture::TearDown();
  }
  // A data root holding the shipped maps and this test's level list.
  void UseLevels(const std::string& levels) {
    // The maps are copied because positions and tent counts are checked against the sets they
    // contain.
    fs::path root = fs::path(dataDir()) / "levels";
    fs::create_directories(root / "maps");
    for (const auto& e : fs::directory_iterator(fs::path(savedRoot) / "maps"))
      fs::copy_file(e.path(), root / "maps" / e.path().filename(),
                    fs::copy_options::overwrite_existing);
    // The stream is a temporary that closes at the end of this statement, so the file is complete
    // before anything loads it.
    std::ofstream(root / "levels.json") << levels;
    engine::Application::SetDataRoot(root.string());
  }
  std::string savedRoot = engine::Application::dataRoot();
};

// Writes one level record as JSON. Weather, gun and time are the same for every level, as no rule
// tested here depends on them.
std::string Level(int n, int map, int mode, int enemies, bool first, bool tutorial, int index,
                  int part, int tents) {
  return R"({"ThisLevelNumber": )" + std::to_string(n) + R"(, "MapForThisLevel": )" +
         std::to_string(map) + R"(, "WeatherForThisLevel": 1, "ModeForThisLevel": )" +
         std::to_string(mode) + R"(, "GunForThisLevel": 1, "RecommendedGunIndex": 1, )" +
         R"("TimeAlocated": 120, "NumberOfEnemies": )" + std::to_string(enemies) +
         R"(, "IsFirstLevelOfThisType": )" + (first ? "true" : "false") + R"(, "PlayTutorial": )" +
         (tutorial ? "true" : "false") + R"(, "PositionIndex": )" + std::to_string(index) +
         R"(, "MapPartForIndustryMap": )" + std::to_string(part) + R"(, "NumberOfTents": )" +
         std::to_string(tents) + "}";
}

// Each level breaks its own rule. Level 1 has six enemies for four bots and lacks its tutorial,
// and level 2 claims to be a first sniper level again. Levels 3 and 4 have too many and too few
// tents. Level 5 names a set of the wrong industrial part, level 6 a set that doesn't exist, and
// level 7 is the sniper exception.
TEST_F(CampaignLevelsCheck, EachBrokenMissionRuleIsReportedAndMended) {
  // map: 0 industrial, 1 dirt; mode: 0 sniper, 1 hostage, 2 safeguard, 3 shelter.
  UseLevels(R"({"chapterSizes": [7, 0, 0, 0, 0], "levels": [)" +
            Level(1, 1, 0, 6, true, false, 0, 1, 0) + ", " +   //
            Level(2, 1, 0, 3, true, true, 1, 1, 0) + ", " +    //
            Level(3, 1, 3, 2, true, true, 0, 1, 9) + ", " +    //
            Level(4, 1, 3, 2, false, false, 1, 1, 0) + ", " +  //
            Level(5, 0, 1, 2, true, true, 0, 2, 0) + ", " +    //
            Level(6, 1, 2, 2, true, true, 7, 1, 0) + ", " +    //
            Level(7, 0, 0, 4, false, false, 5, 2, 0) + "]}");
  Log::Clear();
  CampaignLevelsData d = CampaignLevelsData::Load(8);
  ASSERT_EQ(d.levels.size(), 7u);
  const std::pair<const char*, bool> reports[] = {
      {"levels.json: field levels[0].NumberOfEnemies is above the sniper mission's four bots",
       true},
      {"levels.json: field levels[0].PlayTutorial differs from IsFirstLevelOfThisType", true},
      {"levels.json: field levels[1].IsFirstLevelOfThisType is set on a level after its type's "
       "first",
       true},
      {"levels.json: field levels[2].NumberOfTents is above the map's smallest shelter set; 4",
       true},
      {"levels.json: field levels[3].NumberOfTents is below 1", true},
      {"levels.json: field levels[4].PositionIndex names a set of the other map part; 1", true},
      {"levels.json: field levels[5].PositionIndex names no set of the map (2 sets); 0", true},
      // An industrial sniper level takes its part's set whatever the index: only a missing
      // set is a fault.
      {"levels.json: field levels[6].PositionIndex names a set of the other", false},
  };
  // The flag says whether the message must be there or must be absent.
  for (const auto& [text, expected] : reports) EXPECT_EQ(Log::Contains(text), expected) << text;
  EXPECT_EQ(d.levels[0].NumberOfEnemies, 4);
  EXPECT_TRUE(d.levels[0].PlayTutorial);
  EXPECT_FALSE(d.levels[1].IsFirstLevelOfThisType);
  // In the file this level's two flags agree with each other. The tutorial flag is dropped because
  // it follows the corrected first-level flag.
  EXPECT_FALSE(d.levels[1].PlayTutorial);
  // Counts are moved to the nearest limit: 9 tents become 4, and 0 become 1 in the next level.
  EXPECT_EQ(d.levels[2].NumberOfTents, 4);
  EXPECT_EQ(d.levels[3].NumberOfTents, 1);
  EXPECT_EQ(d.levels[4].PositionIndex, 1);
  EXPECT_EQ(d.levels[5].PositionIndex, 0);
  EXPECT_EQ(d.levels[6].PositionIndex, 1);  // out of range: the part's set
}

// What the shipped list promises the missions.
TEST_F(CampaignLevelsCheck, TheShippedListMeetsTheMissionRules) {
  // UseLevels isn't called here, so the load reads the shipped list.
  Log::Clear();
  CampaignLevelsData d = CampaignLevelsData::Load(8);
  EXPECT_FALSE(Log::Contains("levels.json"));
  std::set<int> seen;
  std::set<std::pair<int, int>> played[4];  // per mode: (map, part) of levels after the first
  bool hostageEarly = false, hostageLate = false, sniperEarly = false, sniperLate = false;
  for (const auto& r : d.levels) {
    // These two stop the test on failure, because the mode is used as an index into played below.
    ASSERT_GE(r.ModeForThisLevel, 0);
    ASSERT_LE(r.ModeForThisLevel, 3);
    // The insert succeeds only the first time a mode turns up, so the result depends on the levels
    // being in playing order.
    bool first = seen.insert(r.ModeForThisLevel).second;
    EXPECT_EQ(r.IsFirstLevelOfThisType, first) << r.ThisLevelNumber;
    EXPECT_EQ(r.PlayTutorial, first) << r.ThisLevelNumber;
    if (r.ModeForThisLevel == 0) {
      EXPECT_LE(r.NumberOfEnemies, 4) << r.ThisLevelNumber;
    }
    if (r.ModeForThisLevel == 3) {
      EXPECT_GE(r.NumberOfTents, 1) << r.ThisLevelNumber;
      EXPECT_LE(r.NumberOfTents, 4) << r.ThisLevelNumber;
    }
    // Only map 0 is divided into parts. For other maps the part is recorded as 0, so (1, 1) and
    // (1, 2) both count as (1, 0).
    if (!first) {
      played[r.ModeForThisLevel].insert(
          {r.MapForThisLevel, r.MapForThisLevel == 0 ? r.MapPartForIndustryMap : 0});
    }
    // The condition picks which of the two flags is set: a hostage level 24 still counts as early
    // and 25 as late. Sniper levels split after 39.
    if (r.ModeForThisLevel == 1) (r.ThisLevelNumber <= 24 ? hostageEarly : hostageLate) = true;
    if (r.ModeForThisLevel == 0) (r.ThisLevelNumber <= 39 ? sniperEarly : sniperLate) = true;
  }
  // Both industrial parts and the three other maps. Each mode must visit all five after its first
  // level, and since the sets are compared for equality, a place outside this list fails too.
  const std::set<std::pair<int, int>> everywhere = {{0, 1}, {0, 2}, {1, 0}, {2, 0}, {3, 0}};
  for (int mode = 0; mode < 4; ++mode) EXPECT_EQ(played[mode], everywhere) << "mode " << mode;
  EXPECT_TRUE(hostageEarly && hostageLate);
  EXPECT_TRUE(sniperEarly && sniperLate);
}

}  // namespace
