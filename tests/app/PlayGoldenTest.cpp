#include <cstdio>
#include <filesystem>
#include <string>

#include "PlayCommand.h"
#include "engine/Engine.h"
#include "engine/storage/Application.h"
#include "support/EngineFixture.h"

namespace {

// The kills and end state of the seeded match on `fps play`'s road. A change to any rule of the
// fight, the clock, the end or the rewards moves it: check the new match plays as it should,
// then commit the new value.
constexpr std::uint64_t kGoldenHash = 0x1f3878c06581163cull;

class PlayGolden : public testing_support::EngineFixture {
 protected:
  PlayResult Play(const std::string& folder) {
    engine::Application::SetPersistentDataPath(dataDir() + "/" + folder);
    PlayOptions options;
    options.seed = 7;
    options.direct = true;
    std::FILE* quiet = std::fopen("/dev/null", "w");
    PlayResult result = PlayMatch(options, quiet);
    std::fclose(quiet);
    return result;
  }
};

TEST_F(PlayGolden, ASeededMatchHashesToItsCommittedValueAlsoAfterAReset) {
  const PlayResult first = Play("first");
  ASSERT_EQ(first.exitCode, 0) << first.summary;
  EXPECT_EQ(first.hash, kGoldenHash) << std::hex << first.hash << "\n" << first.summary;
  engine::Runtime::Reset();
  const PlayResult second = Play("second");
  EXPECT_EQ(second.summary, first.summary);
  EXPECT_EQ(second.hash, first.hash);
}

}  // namespace
