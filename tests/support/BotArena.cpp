/*
 * Sets up small bot fights and turns their outcome into values that can be compared. Build loads a
 * scene whose builder places the map first and the match objects second. StartFight then spawns
 * both sides through AddBot, which enters each bot in the lists held by the GameModeManager and
 * GameManager singletons, so the match has to exist before a fight starts. After the fight TallyOf
 * copies the soldiers' counters, and HashOf and TableOf reduce those copies to one number or a
 * readable table.
 */
#include "support/BotArena.h"

#include <algorithm>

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
  // Sizes are full extents: a wall centred at y 1 with height 2 reaches from the ground at y 0 up
  // to y 2.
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

// Each box goes to both the colliders and the navigation mesh, so the paths bots plan match the
// walls that stop them. A wall added to only one of the two would be walked into or avoided for no
// visible reason.
void BotArenaBuilder::BuildMap() {
  // A centre at y -0.5 with height 1 puts the top face at y 0, the height at which the routes and
  // walls stand.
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
  // Index 0 selects the rifle pushed just above, the list's single entry here. The index is
  // static, so it is set again for each match rather than carried over from the last one.
  NewGunsUnlockDetails::CurrentUsingRifleIndex = 0;
  engine::GameObject* user = engine::GameObject::Create("User");
  user->transform()->SetPosition(userAt);
  game->Player = user;
}

void BotArenaBuilder::BuildMatch(const glm::vec3& userAt, int routeCount) {
  BuildMatchSet(userAt);
  engine::GameObject* routes = engine::GameObject::Create("Routes");
  routes->AddComponent<SourcesAndDestinationManager>();
  // The routes form a hierarchy: "Routes" holds "Points", which holds one "Point<i>" per route,
  // each with its own "End" child.
  engine::GameObject* points = engine::GameObject::Create("Points", routes->transform());
  // Routes crossing the arena from north to south, the opponents' end in the north; eight of
  // them lie 8 units apart.
  routeCount = std::max(routeCount, 2);
  for (int i = 0; i < routeCount; ++i) {
    // Spreads the routes evenly from x -28 to 28. With 8 routes the step is 56 / 7 = 8, giving
    // -28, -20 and so on up to 28; with 2 they stand at the two edges. The minimum of two above
    // keeps the divisor from being zero.
    float x = -28.f + 56.f * static_cast<float>(i) / static_cast<float>(routeCount - 1);
    engine::GameObject* p =
        engine::GameObject::Create("Point" + std::to_string(i), points->transform());
    p->transform()->SetPosition({x, 0.f, 15.f});
    p->AddComponent<SourceAndDestinationCoordinates>();
    engine::GameObject* end = engine::GameObject::Create("End", p->transform());
    // This is a world position although the object has a parent: the start is at z 15 and the end
    // at z -15, which makes the route 30 units long.
    end->transform()->SetPosition({x, 0.f, -15.f});
  }
}

engine::Prefab BotArenaBuilder::BulletPrefab() {
  return ::SoldierPrefab::Bullet();
}

engine::Prefab BotArenaBuilder::SoldierPrefab() {
  // The leading :: picks the global SoldierPrefab, since inside this struct the plain name also
  // belongs to this method.
  return ::SoldierPrefab::Make();
}

// Fills in the team, the name and the list entries before SetActive(true), so a template kept
// inactive wakes up with its identity in place. Both singletons are optional here: without them
// the bot is still created, just not listed.
MonsterController* BotArenaBuilder::AddBot(const std::string& name, const std::string& team) {
  engine::GameObject* g = engine::Instantiate(SoldierPrefab());
  g->SetName(name);
  auto* mc = g->GetComponent<MonsterController>();
  mc->Team = team;
  mc->PlayersName = name;
  // A team name other than PlayersTeam, even a misspelt one, puts the bot among the opponents.
  if (auto* mode = GameModeManager::GetInstance())
    (team == Constants::PlayersTeam ? mode->PlayersTeam : mode->OpponentsTeam).emplace_back(g);
  if (auto* game = GameManager::GetInstance()) game->AllPlayersList.emplace_back(mc);
  g->SetActive(true);
  return mc;
}

// Needs a built match, because the GameManager is used without a null test. A perSide of 2 returns
// Mate0, Foe0, Mate1, Foe1 in that order, and 0 starts play with an empty list.
std::vector<MonsterController*> BotArenaBuilder::StartFight(int perSide) {
  GameManager* game = GameManager::GetInstance();
  game->Set4vs4Difficulties();
  std::vector<MonsterController*> all;
  for (int i = 0; i < perSide; ++i) {
    all.push_back(AddBot("Mate" + std::to_string(i), std::string(Constants::PlayersTeam)));
    all.push_back(AddBot("Foe" + std::to_string(i), std::string(Constants::OpponentsTeam)));
  }
  // Play and shooting are switched on after the last bot is listed, so neither side gets a head
  // start while the other is still being spawned.
  game->GamePlayStarted = true;
  game->EnemyAIStartToShoot = true;
  return all;
}

// Copies the values out, so the tallies stay usable after the scene and its soldiers are gone. The
// pointers must still be alive at the time of the call.
std::vector<SoldierTally> TallyOf(const std::vector<MonsterController*>& soldiers) {
  std::vector<SoldierTally> out;
  for (const MonsterController* s : soldiers)
    out.push_back({s->PlayersName, s->TotalKills, s->TotalDeaths, s->BulletCount});
  return out;
}

// The order of the tallies matters: the same scores listed in another order give another hash. An
// empty list returns the starting value unchanged.
std::uint64_t HashOf(const std::vector<SoldierTally>& tallies) {
  std::uint64_t h = 1469598103934665603ull;
  // Takes in one byte by xor and then multiplies. The product wraps modulo 2^64, which is well
  // defined for unsigned values.
  auto mix = [&h](std::uint64_t byte) {
    h ^= byte & 0xffu;
    h *= 1099511628211ull;
  };
  // Feeds the number low byte first by shifting, so the hash does not depend on the machine's byte
  // order. 258 goes in as 2, 1, 0, 0.
  auto word = [&mix](int v) {
    auto u = static_cast<std::uint32_t>(v);
    for (int i = 0; i < 4; ++i) mix(u >> (8 * i));
  };
  for (const SoldierTally& t : tallies) {
    for (char c : t.name) mix(static_cast<unsigned char>(c));
    // The zero byte marks where the name ends. Names vary in length, and without a mark their last
    // characters could run into the counts that follow.
    mix(0);
    word(t.kills);
    word(t.deaths);
    word(t.shots);
  }
  return h;
}

// Writes a heading and then one line per soldier in list order, so an empty list gives the heading
// alone.
std::string TableOf(const std::vector<SoldierTally>& tallies) {
  std::string out = "soldier kills deaths shots\n";
  for (const SoldierTally& t : tallies)
    out += t.name + " " + std::to_string(t.kills) + " " + std::to_string(t.deaths) + " " +
           std::to_string(t.shots) + "\n";
  return out;
}

void BotArena::SetUp() {
  EngineFixture::SetUp();
  // Chosen after the base set-up has reset the engine. The mode is static, so a test can still
  // replace it before calling Build.
  GameModeManager::GameMode = std::string(Constants::GameMode4vs4);
}

void BotArena::Build(const glm::vec3& userAt, int routes) {
  // The builder holds copies of its arguments because the scene list keeps it beyond this call.
  LoadScene("arena", [userAt, routes](engine::Scene&) {
    BotArenaBuilder::BuildMap();
    BotArenaBuilder::BuildMatch(userAt, routes);
  });
}

std::vector<SourceAndDestinationCoordinates*> BotArena::Points() const {
  std::vector<SourceAndDestinationCoordinates*> out;
  // Without a route manager the result is empty. The pointers belong to the scene and are good
  // only while it stays loaded.
  if (auto* routes = SourcesAndDestinationManager::GetInstance())
    for (auto& p : routes->SADMap1) out.push_back(p.get());
  return out;
}

}  // namespace testing_support
