#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <ostream>
#include <string>

#include "PlayCommand.h"
#include "engine/Engine.h"
#include "engine/storage/Application.h"
#include "match/CalculateAndSetAverageFrameRate.h"
#include "support/EngineFixture.h"

namespace {

// The pinned hashes of the seeded roads `fps play --direct` plays; tools/golden-check reads them
// from here to hold the release build to the same values. A change to any rule of the fight,
// the clock, a mission, the end or the rewards moves them: check the new run plays as it should,
// then paste the line its failure prints over the old one.
//
// The team match: `fps play --direct --seed 7`.
constexpr std::uint64_t kGoldenHash = 0xe4438efb8073d0e8ull;

// One short level of each mission type: `fps play --mode campaign --direct --level N --seed S`.
struct GoldenLevel {
  const char* type;
  int level;
  unsigned seed;
  std::uint64_t hash;
};
constexpr GoldenLevel kGoldenLevels[] = {
    {"sniper", 5, 3, 0x9f93bb47d5708cc2ull},
    {"hostage rescue", 10, 3, 0x35765806d83aa44eull},
    {"shelter demolish", 8, 3, 0x3e9ac1d58c54560dull},
    {"safeguard", 7, 3, 0x2e3fda685d1ba7aaull},
};

// Names the level in test listings, rather than its bytes.
void PrintTo(const GoldenLevel& golden, std::ostream* os) {
  *os << golden.type << " level " << golden.level;
}

// What a run printed, kept for the failure message.
struct Played {
  PlayResult result;
  std::string report;
};

Played PlayInto(const PlayOptions& options) {
  char* text = nullptr;
  std::size_t size = 0;
  std::FILE* out = open_memstream(&text, &size);
  Played played{PlayMatch(options, out), {}};
  std::fclose(out);
  played.report.assign(text, size);
  std::free(text);
  return played;
}

std::string Hex(std::uint64_t value) {
  char text[24];
  std::snprintf(text, sizeof text, "0x%016llxull", static_cast<unsigned long long>(value));
  return text;
}

class PlayGolden : public testing_support::EngineFixture {
 protected:
  Played Play(const std::string& folder, const PlayOptions& options) {
    engine::Application::SetPersistentDataPath(dataDir() + "/" + folder);
    return PlayInto(options);
  }
};

PlayOptions TeamMatch() {
  PlayOptions options;
  options.seed = 7;
  options.direct = true;
  return options;
}

TEST_F(PlayGolden, ASeededMatchHashesToItsCommittedValueAlsoAfterAReset) {
  const Played first = Play("first", TeamMatch());
  ASSERT_EQ(first.result.exitCode, 0) << first.report;
  EXPECT_EQ(first.result.hash, kGoldenHash)
      << "pin: constexpr std::uint64_t kGoldenHash = " << Hex(first.result.hash) << ";\n"
      << first.result.summary;
  engine::Runtime::Reset();
  const Played second = Play("second", TeamMatch());
  EXPECT_EQ(second.result.summary, first.result.summary);
  EXPECT_EQ(second.result.hash, first.result.hash);
}

class CampaignGolden : public PlayGolden, public testing::WithParamInterface<GoldenLevel> {};

TEST_P(CampaignGolden, ASeededLevelIsWonAndHashesToItsCommittedValue) {
  const GoldenLevel& golden = GetParam();
  PlayOptions options;
  options.mode = "campaign";
  options.direct = true;
  options.level = golden.level;
  options.seed = golden.seed;
  const Played run = Play("level", options);
  // The level table may move a type to another level: the pin names the type it stands for.
  const std::string heading = run.report.substr(0, run.report.find('\n'));
  ASSERT_NE(heading.find(std::string(", ") + golden.type + " on "), std::string::npos) << heading;
  ASSERT_EQ(run.result.exitCode, 0) << run.report;
  EXPECT_EQ(run.result.hash, golden.hash)
      << "pin: {\"" << golden.type << "\", " << golden.level << ", " << golden.seed << ", "
      << Hex(run.result.hash) << "},\n"
      << run.result.summary;
}

// A run as fast as the machine allows measures the frame rate on the game's own clock: the
// stored average is fps play's 20 frames a second on any machine, so the save, and the report
// of it, is the same in every build.
TEST_F(PlayGolden, AFastRunStoresTheFrameRateOfTheSimulatedClock) {
  PlayOptions options;
  options.mode = "campaign";
  options.direct = true;
  options.level = kGoldenLevels[0].level;
  options.seed = kGoldenLevels[0].seed;
  ASSERT_EQ(Play("rate", options).result.exitCode, 0);
  const int stored = engine::Prefs::GetInt(CalculateAndSetAverageFrameRate::AverageFramePrefs, 0);
  EXPECT_GE(stored, 19);
  EXPECT_LE(stored, 20);
}

std::string TypeName(const testing::TestParamInfo<GoldenLevel>& info) {
  std::string name = info.param.type;
  for (char& c : name)
    if (c == ' ') c = '_';
  return name;
}

INSTANTIATE_TEST_SUITE_P(EachMissionType, CampaignGolden, testing::ValuesIn(kGoldenLevels),
                         TypeName);

}  // namespace
