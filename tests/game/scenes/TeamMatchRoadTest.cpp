#include <cstdio>
#include <string>

#include "combat/MonsterController.h"
#include "core/Constants.h"
#include "engine/Engine.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiDriver.h"
#include "engine/ui/UiDump.h"
#include "frontend/MatchMakingNameFetcher.h"
#include "match/GameComponentsDoNotDestroy.h"
#include "match/GameFinishedManager.h"
#include "match/GameManager.h"
#include "match/GameModeManager.h"
#include "match/MapPartsManager.h"
#include "match/RainAndSnowModeManagerGameStarter.h"
#include "match/StartGamePlayManager.h"
#include "match/Timer.h"
#include "scenes/BuildList.h"
#include "support/EngineFixture.h"

namespace {

class TeamMatchRoad : public testing_support::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    BuildList::Register();
    engine::Random::InitState(7);
    GameModeManager::GameMode = std::string(Constants::GameMode4vs4);
    MapPartsManager::CurrentMap = std::string(Constants::DirtMap);
    MapPartsManager::_mapPart = 3;
    RainAndSnowModeManagerGameStarter::IsRainMode = true;
  }
  static constexpr float kDt = 0.05f;
};

TEST_F(TeamMatchRoad, Explore) {
  engine::SceneManager::LoadScene(std::string(Constants::GameComponentsScene));
  RunFrames(3, kDt);
  std::printf("scene %s\n", engine::SceneManager::GetActiveScene()->name().c_str());
  auto* root = GameComponentsDoNotDestroy::GetInstance();
  ASSERT_TRUE(root);
  std::printf("child2 %d child1 %d\n", root->Child(2)->activeSelf(), root->Child(1)->activeSelf());
  ASSERT_TRUE(RunUntil([&] { return root->Child(1)->activeSelf(); }, 20.f, kDt));
  std::printf("match set at %.2f names %zu %zu\n", engine::Time::time,
              MatchMakingNameFetcher::FriendsNames.size(),
              MatchMakingNameFetcher::OpponentsNames.size());
  RunFrames(5, kDt);
  std::printf("%s\n", engine::UiDump::Text().c_str());
  EXPECT_TRUE(engine::UiDriver::Press("PurchaseCloseButton"));
  RunSeconds(5.f, kDt);
  auto* modes = GameModeManager::GetInstance();
  std::printf("teams %zu %zu\n", modes->PlayersTeam.size(), modes->OpponentsTeam.size());
  RunSeconds(160.f, kDt);
  for (auto& g : modes->PlayersTeam)
    std::printf("P %s kills %d deaths %d\n", g->name().c_str(),
                g->GetComponent<MonsterController>()->TotalKills,
                g->GetComponent<MonsterController>()->TotalDeaths);
  for (auto& g : modes->OpponentsTeam)
    std::printf("O %s kills %d deaths %d\n", g->name().c_str(),
                g->GetComponent<MonsterController>()->TotalKills,
                g->GetComponent<MonsterController>()->TotalDeaths);
  std::printf("%s\n", engine::UiDump::Text().c_str());
  for (auto& l : engine::Log::Lines()) std::printf("LOG %s\n", l.text.c_str());
}

}  // namespace
