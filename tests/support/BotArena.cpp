#include "support/BotArena.h"

#include "combat/SourceAndDestinationCoordinates.h"
#include "combat/SourcesAndDestinationManager.h"
#include "core/Constants.h"
#include "core/NewGunsUnlockDetails.h"
#include "engine/Engine.h"
#include "engine/navigation/NavMesh.h"
#include "engine/physics/BoxCollider.h"
#include "match/GameManager.h"
#include "match/GameModeManager.h"
#include "match/LevelDifficultyManager.h"
#include "match/LevelManagerGamePlay.h"
#include "match/UIManagerGameplay.h"
#include "scenes/SoldierPrefab.h"

namespace testing_support {

namespace {
struct Cover {
  glm::vec3 center, size;
};
// Low walls across the middle; the routes run past them.
const Cover kCover[] = {{{-12.f, 1.f, 0.f}, {6.f, 2.f, 1.f}},
                        {{12.f, 1.f, 0.f}, {6.f, 2.f, 1.f}},
                        {{0.f, 1.f, 10.f}, {1.f, 2.f, 6.f}}};
}  // namespace

engine::GameObject* BotArenaBuilder::Box(const std::string& name, const glm::vec3& center,
                                         const glm::vec3& size, const std::string& tag) {
  engine::GameObject* g = engine::GameObject::Create(name);
  g->SetTag(tag);
  g->transform()->SetPosition(center);
  g->AddComponent<engine::BoxCollider>()->SetSize(size);
  return g;
}

void BotArenaBuilder::BuildMap() {
  engine::NavBox ground{{0.f, -0.5f, 0.f}, {80.f, 1.f, 80.f}};
  Box("Ground", ground.center, ground.size, std::string(Constants::Concrete));
  std::vector<engine::NavBox> obstacles;
  for (const Cover& c : kCover) {
    Box("Cover", c.center, c.size, std::string(Constants::Concrete));
    obstacles.push_back({c.center, c.size});
  }
  engine::NavMeshBuildSettings agent;
  engine::NavMesh::Build(agent, {ground}, obstacles);
}

void BotArenaBuilder::BuildMatchSet(const glm::vec3& userAt) {
  engine::GameObject* root = engine::GameObject::Create("Match");
  root->AddComponent<GameModeManager>();
  auto* game = root->AddComponent<GameManager>();
  root->AddComponent<UIManagerGameplay>();
  root->AddComponent<LevelManagerGamePlay>();
  root->AddComponent<LevelDifficultyManager>();
  auto* guns = root->AddComponent<NewGunsUnlockDetails>();
  auto rifle = std::make_shared<Ostrel::WeaponSettingSO>();
  rifle->BulletPowerVal = 10;
  guns->AllGuns.push_back({engine::Prefab{}, rifle});
  NewGunsUnlockDetails::CurrentUsingRifleIndex = 0;
  engine::GameObject* user = engine::GameObject::Create("User");
  user->transform()->SetPosition(userAt);
  game->Player = user;
}

void BotArenaBuilder::BuildMatch(const glm::vec3& userAt) {
  BuildMatchSet(userAt);
  engine::GameObject* routes = engine::GameObject::Create("Routes");
  routes->AddComponent<SourcesAndDestinationManager>();
  engine::GameObject* points = engine::GameObject::Create("Points", routes->transform());
  // Eight routes crossing the arena from north to south, the opponents' end in the north.
  for (int i = 0; i < 8; ++i) {
    float x = -28.f + 8.f * static_cast<float>(i);
    engine::GameObject* p =
        engine::GameObject::Create("Point" + std::to_string(i), points->transform());
    p->transform()->SetPosition({x, 0.f, 15.f});
    p->AddComponent<SourceAndDestinationCoordinates>();
    engine::GameObject* end = engine::GameObject::Create("End", p->transform());
    end->transform()->SetPosition({x, 0.f, -15.f});
  }
}

engine::Prefab BotArenaBuilder::BulletPrefab() {
  return ::SoldierPrefab::Bullet();
}

engine::Prefab BotArenaBuilder::SoldierPrefab() {
  return ::SoldierPrefab::Make();
}

MonsterController* BotArenaBuilder::AddBot(const std::string& name, const std::string& team) {
  engine::GameObject* g = engine::Instantiate(SoldierPrefab());
  g->SetName(name);
  auto* mc = g->GetComponent<MonsterController>();
  mc->Team = team;
  mc->PlayersName = name;
  if (auto* mode = GameModeManager::GetInstance())
    (team == Constants::PlayersTeam ? mode->PlayersTeam : mode->OpponentsTeam).emplace_back(g);
  if (auto* game = GameManager::GetInstance()) game->AllPlayersList.emplace_back(mc);
  g->SetActive(true);
  return mc;
}

void BotArena::SetUp() {
  EngineFixture::SetUp();
  GameModeManager::GameMode = std::string(Constants::GameMode4vs4);
}

void BotArena::Build(const glm::vec3& userAt) {
  LoadScene("arena", [userAt](engine::Scene&) {
    BotArenaBuilder::BuildMap();
    BotArenaBuilder::BuildMatch(userAt);
  });
}

std::vector<SourceAndDestinationCoordinates*> BotArena::Points() const {
  std::vector<SourceAndDestinationCoordinates*> out;
  if (auto* routes = SourcesAndDestinationManager::GetInstance())
    for (auto& p : routes->SADMap1) out.push_back(p.get());
  return out;
}

}  // namespace testing_support
