#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "core/Constants.h"
#include "engine/Engine.h"
#include "engine/navigation/NavMeshAgent.h"
#include "match/GameManager.h"
#include "match/GameModeManager.h"
#include "match/LevelDifficultyManager.h"
#include "support/BotArena.h"

namespace {

using testing_support::BotArena;
using testing_support::BotArenaBuilder;
using testing_support::HashOf;
using testing_support::SoldierTally;
using testing_support::TableOf;
using testing_support::TallyOf;

class BotFight : public BotArena {
 protected:
  std::vector<SoldierTally> Fight(std::uint32_t seed, int perSide = 4) {
    GameModeManager::GameMode = std::string(Constants::GameMode4vs4);
    engine::Random::InitState(seed);
    Build({0.f, 0.f, -35.f}, std::max(8, perSide));
    std::vector<MonsterController*> all = BotArenaBuilder::StartFight(perSide);
    RunFrames(60 * 50);  // as many frames as the fight benchmark runs
    return TallyOf(all);
  }
};

TEST_F(BotFight, FourAgainstFourFindShootKillAndRespawn) {
  std::vector<SoldierTally> first = Fight(1234);
  // Both sides kill; the dead come back and die again.
  int mateKills = 0, foeKills = 0, mostDeaths = 0, kills = 0, deaths = 0;
  for (std::size_t i = 0; i < first.size(); ++i) {
    (i % 2 == 0 ? mateKills : foeKills) += first[i].kills;
    mostDeaths = std::max(mostDeaths, first[i].deaths);
    kills += first[i].kills;
    deaths += first[i].deaths;
  }
  EXPECT_GT(mateKills, 0);
  EXPECT_GT(foeKills, 0);
  EXPECT_GE(mostDeaths, 2);
  // A bullet that crosses a team-mate may kill it: such deaths credit nobody.
  EXPECT_LE(kills, deaths);
}

// A second fight after an engine reset must not depend on where the first left the heap.
TEST_F(BotFight, SameSeedSameTallyAfterAReset) {
  std::vector<SoldierTally> first = Fight(1234);
  TearDown();
  SetUp();
  std::vector<SoldierTally> second = Fight(1234);
  EXPECT_EQ(first, second);
}

// The seeded fight, soldier by soldier, is pinned: any change to how bots search, move, fire or
// die shows here. The same value holds in every build; after a deliberate change re-pin it
// from the printed hash.
TEST_F(BotFight, SeededFightIsPinned) {
  constexpr std::uint64_t kPinned = 0xe05dcfba05669746ull;
  std::vector<SoldierTally> tally = Fight(1234);
  std::uint64_t hash = HashOf(tally);
  EXPECT_EQ(hash, kPinned) << "actual hash 0x" << std::hex << hash << std::dec << "\n"
                           << TableOf(tally);
}

// At a campaign level's end every soldier stands still until the opponents disappear: their
// agents stop with their soldiers, the opponents' too.
TEST_F(BotArena, CampaignEndFreezesTheWalkingSoldiers) {
  GameModeManager::GameMode = std::string(Constants::GameModeCampaign);
  Build();
  LevelDifficultyManager::GetInstance()->OpponentsSpeed = 3.5f;
  auto* mode = GameModeManager::GetInstance();
  mode->PlayersTeam.emplace_back(GameManager::GetInstance()->Player);  // the user comes first
  std::vector<MonsterController*> bots;
  for (int i = 0; i < 2; ++i) {
    bots.push_back(AddBot("Mate" + std::to_string(i), std::string(Constants::PlayersTeam)));
    bots.push_back(AddBot("Foe" + std::to_string(i), std::string(Constants::OpponentsTeam)));
  }
  RunSeconds(3.f);
  for (auto* b : bots) ASSERT_GT(glm::length(b->ThisAgent->velocity()), 0.5f) << b->PlayersName;
  mode->GameFinished();
  RunSeconds(0.5f);  // let them slow down
  std::vector<glm::vec3> at;
  for (auto* b : bots) at.push_back(b->transform()->position());
  RunSeconds(2.f);
  for (std::size_t i = 0; i < bots.size(); ++i) {
    EXPECT_LT(glm::distance(bots[i]->transform()->position(), at[i]), 0.05f)
        << bots[i]->PlayersName;
    EXPECT_TRUE(bots[i]->gameObject()->activeSelf());
  }
  RunSeconds(0.6f);
  for (auto* b : bots) EXPECT_FALSE(b->gameObject()->activeSelf());
}

}  // namespace
