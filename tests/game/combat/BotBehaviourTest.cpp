#include <gtest/gtest.h>

#include "combat/BotsAnimationController.h"
#include "combat/BotsMovementController.h"
#include "combat/OponentsBullet.h"
#include "combat/SourceAndDestinationCoordinates.h"
#include "combat/SourcesAndDestinationManager.h"
#include "core/Constants.h"
#include "engine/Engine.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/Collider.h"
#include "match/GameManager.h"
#include "match/GameModeManager.h"
#include "support/BotArena.h"

namespace {

using testing_support::BotArena;
using testing_support::BotArenaBuilder;

const std::string kFoes(Constants::OpponentsTeam);
const std::string kMates(Constants::PlayersTeam);

class Bots : public BotArena {};

// Opponents start at the free point whose north end lies farthest from the user; with all
// points held the first of the sorted list is taken and marked again.
TEST_F(Bots, SpawnPointChoice) {
  Build({-28.f, 0.f, 15.f});  // beside the first point's north end
  auto* routes = SourcesAndDestinationManager::GetInstance();
  auto points = Points();
  ASSERT_EQ(points.size(), 8u);
  EXPECT_EQ(routes->NextCoordinatesNewMaps(kFoes), points[7]);
  EXPECT_TRUE(points[7]->IsUsedByEnemy);
  EXPECT_FALSE(points[7]->IsUsedByTeam);
  EXPECT_EQ(routes->NextCoordinatesNewMaps(kFoes), points[6]);
  GameManager::GetInstance()->Player->transform()->SetPosition({28.f, 0.f, 15.f});
  EXPECT_EQ(routes->NextCoordinatesNewMaps(kFoes), points[0]);  // follows the user
  for (int i = 0; i < 5; ++i) routes->NextCoordinatesNewMaps(kFoes);
  for (auto* p : points) EXPECT_TRUE(p->IsUsedByEnemy);
  points[0]->IsUsedByEnemy = false;
  EXPECT_EQ(routes->NextCoordinatesNewMaps(kFoes), points[0]);
  EXPECT_EQ(routes->NextCoordinatesNewMaps(kFoes), points[0]);  // all held: the farthest
  EXPECT_TRUE(points[0]->IsUsedByEnemy);
  // The user holds one point: a new one gives the old one back.
  routes->HoldForUser(points[2]);
  routes->HoldForUser(points[3]);
  EXPECT_FALSE(points[2]->IsUsedByTeam);
  EXPECT_TRUE(points[3]->IsUsedByTeam);
  EXPECT_EQ(routes->NextRevivePointForPlayer(), points[0]);
}

TEST_F(Bots, RouteWalkingTurnsBackAndAStalledBotIsSentBack) {
  Build();
  MonsterController* foe = AddBot("Foe", kFoes);
  auto* walk = foe->GetComponent<BotsMovementController>();
  RunSeconds(1.5f);
  ASSERT_TRUE(walk->SourceAndDestination);
  EXPECT_EQ(walk->CurrentDestination, walk->DestinationPoint);
  // 30 units at 3.5 a second: back toward the start within a unit of the goal.
  bool turned = RunUntil([&] { return walk->CurrentDestination == walk->SourcePoint; }, 12.f);
  ASSERT_TRUE(turned);
  EXPECT_LT(engine::Vector3::Distance(foe->transform()->position(), walk->DestinationPoint), 1.5f);
  // Held still: the next stall check sends it the other way.
  foe->ThisAgent->isStopped = true;
  foe->ThisAgent->SetVelocity(glm::vec3(0.f));
  glm::vec3 before = walk->CurrentDestination;
  walk->_botStoppedCheckTime = 0.f;
  RunSeconds(4.4f);
  EXPECT_EQ(walk->CurrentDestination, before);
  RunSeconds(0.2f);
  EXPECT_NE(walk->CurrentDestination, before);
}

// A revived bot walks its new route even if its last life ended held still (a safeguard
// attacker stops at his firing spot and is shot there).
TEST_F(Bots, ARevivedBotWalksItsNewRouteAfterAStop) {
  Build();
  MonsterController* foe = AddBot("Foe", kFoes);
  RunSeconds(1.5f);
  foe->ThisAgent->isStopped = true;
  foe->ThisAgent->SetEnabled(false);
  foe->gameObject()->SetActive(false);
  foe->gameObject()->SetActive(true);
  RunSeconds(0.1f);
  const glm::vec3 start = foe->transform()->position();
  RunSeconds(3.f);
  EXPECT_FALSE(foe->ThisAgent->isStopped);
  EXPECT_GT(engine::Vector3::Distance(foe->transform()->position(), start), 2.f);
}

// Who a bot picks: the user only within 60 units and after the grace, team-mate bots at any
// range, nobody behind a wall, at most one search a second and one fire loop.
TEST_F(Bots, TargetSearch) {
  Build({0.f, 0.f, 30.f});
  GameManager* game = GameManager::GetInstance();
  auto* me = game->Player->AddComponent<MonsterController>();
  me->IsUserPlayer = true;
  me->Team = kMates;
  me->BodyCollider = BotArenaBuilder::Box("UserBody", {0.f, 1.f, 30.f}, {0.8f, 2.f, 0.8f},
                                          std::string(Constants::PlayersTag))
                         ->GetComponent<engine::Collider>();
  GameModeManager::GetInstance()->PlayersTeam.emplace_back(game->Player.get());
  MonsterController* foe = AddBot("Foe", kFoes);
  RunSeconds(2.5f);
  foe->ThisAgent->SetEnabled(false);
  foe->transform()->SetPosition({0.f, 0.f, 35.f});
  foe->TimeCountToRaycast = 5.f;
  foe->EnemyAIToShoot();
  EXPECT_FALSE(foe->_IsFighting);  // grace still on
  game->EnemyAIStartToShoot = true;
  foe->transform()->SetPosition({0.f, 0.f, -31.f});  // 61 units away
  foe->TimeCountToRaycast = 5.f;
  foe->EnemyAIToShoot();
  EXPECT_FALSE(foe->_IsFighting);
  foe->transform()->SetPosition({0.f, 0.f, 20.f});
  foe->TimeCountToRaycast = 0.5f;
  foe->EnemyAIToShoot();
  EXPECT_FALSE(foe->_IsFighting);  // searched less than a second ago
  foe->TimeCountToRaycast = 1.f;
  foe->EnemyAIToShoot();
  EXPECT_TRUE(foe->_IsFighting);
  EXPECT_EQ(foe->Target.get(), me->BodyCollider->gameObject());
  EXPECT_TRUE(foe->GetComponent<BotsAnimationController>()->IsFighting);
  foe->TimeCountToRaycast = 5.f;
  foe->EnemyAIToShoot();  // fighting already: no second loop
  EXPECT_EQ(foe->TimeCountToRaycast, 5.f);
  // A wall between them ends the fight at the next ray.
  BotArenaBuilder::Box("Wall", {0.f, 1.f, 25.f}, {6.f, 4.f, 0.5f},
                       std::string(Constants::Concrete));
  RunSeconds(1.f);
  EXPECT_FALSE(foe->_IsFighting);
}

TEST_F(Bots, BotBulletDamageByMode) {
  struct Case {
    std::string_view mode;
    bool onUser;
    int lost;
  } cases[] = {{Constants::GameMode4vs4, false, 35},
               {Constants::GameMode4vs4, true, 52},
               {Constants::GameModeCampaign, false, 10}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.mode) + (c.onUser ? " user" : " bot"));
    SimulateRestart();
    GameModeManager::GameMode = std::string(c.mode);
    Build();
    MonsterController* shooter = AddBot("Shooter", kFoes);
    MonsterController* victim = AddBot("Victim", kMates);
    if (c.onUser) victim->IsUserPlayer = true;
    RunSeconds(2.5f);
    for (auto* s : {shooter, victim}) s->ThisAgent->SetEnabled(false);
    shooter->transform()->SetPosition({0.f, 0.f, 20.f});
    victim->transform()->SetPosition({0.f, 0.f, 30.f});
    victim->MainHealth = 200;
    victim->KelvarHealth = 0;
    engine::Random::Queue({0, 0});  // no sideways scatter
    engine::GameObject* b = engine::Instantiate(BotArenaBuilder::BulletPrefab());
    b->SetActive(true);
    auto* bullet = b->GetComponent<OponentsBullet>();
    bullet->OwnerPlayer = shooter->gameObject();
    bullet->ShootStart(victim->BodyCollider->bounds().center, shooter->GunTip.get());
    RunFrames(5);
    EXPECT_EQ(200 - victim->MainHealth, c.lost);
  }
}

// One shot in ten at the head, four in five moved sideways: by queued draws.
TEST_F(Bots, AimPointByDraws) {
  Build();
  MonsterController* victim = AddBot("Victim", kMates);
  RunSeconds(2.5f);
  glm::vec3 body = victim->BodyCollider->bounds().center;
  struct Case {
    double scatter, restore;
    float dx;
  } cases[] = {{1.8, 0, 1.8f}, {-1.8, 1, 0.f}, {0.5, 4, 0.5f}};
  for (const auto& c : cases) {
    engine::Random::Queue({c.scatter, c.restore});
    engine::GameObject* b = engine::Instantiate(BotArenaBuilder::BulletPrefab());
    b->SetActive(true);
    auto* bullet = b->GetComponent<OponentsBullet>();
    bullet->ShootStart(body, victim->GunTip.get());
    EXPECT_NEAR(bullet->TargetPosition.x - body.x, c.dx, 1e-4f);
    EXPECT_FLOAT_EQ(bullet->TargetPosition.z, body.z);
    engine::Destroy(b);
  }
}

}  // namespace
