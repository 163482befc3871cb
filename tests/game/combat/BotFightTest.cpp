#include <gtest/gtest.h>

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

class BotFight : public BotArena {
 protected:
  struct Tally {
    std::vector<int> kills, deaths;
    int shots = 0;
    bool operator==(const Tally&) const = default;
  };

  Tally Fight(std::uint32_t seed) {
    GameModeManager::GameMode = std::string(Constants::GameMode4vs4);
    engine::Random::InitState(seed);
    Build();
    GameManager* game = GameManager::GetInstance();
    game->Set4vs4Difficulties();
    std::vector<MonsterController*> all;
    for (int i = 0; i < 4; ++i) {
      all.push_back(AddBot("Mate" + std::to_string(i), std::string(Constants::PlayersTeam)));
      all.push_back(AddBot("Foe" + std::to_string(i), std::string(Constants::OpponentsTeam)));
    }
    game->GamePlayStarted = true;
    game->EnemyAIStartToShoot = true;
    RunSeconds(60.f);
    Tally t;
    for (auto* s : all) {
      t.kills.push_back(s->TotalKills);
      t.deaths.push_back(s->TotalDeaths);
      t.shots += s->BulletCount;
    }
    return t;
  }
};

int Sum(const std::vector<int>& v) {
  int n = 0;
  for (int x : v) n += x;
  return n;
}

TEST_F(BotFight, FourAgainstFourFindShootKillAndRespawn) {
  Tally first = Fight(1234);
  // Both sides kill; the dead come back and die again.
  int mateKills = 0, foeKills = 0, mostDeaths = 0;
  for (std::size_t i = 0; i < first.kills.size(); ++i) {
    (i % 2 == 0 ? mateKills : foeKills) += first.kills[i];
    mostDeaths = std::max(mostDeaths, first.deaths[i]);
  }
  EXPECT_GT(mateKills, 0);
  EXPECT_GT(foeKills, 0);
  EXPECT_GE(mostDeaths, 2);
  // A bullet that crosses a team-mate may kill it: such deaths credit nobody.
  EXPECT_LE(Sum(first.kills), Sum(first.deaths));
}

// A second fight after an engine reset must not depend on where the first left the heap.
TEST_F(BotFight, SameSeedSameTallyAfterAReset) {
  Tally first = Fight(1234);
  TearDown();
  SetUp();
  Tally second = Fight(1234);
  EXPECT_EQ(first, second);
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
