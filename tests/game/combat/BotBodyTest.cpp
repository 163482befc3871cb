#include <gtest/gtest.h>

#include "combat/BotsAnimationController.h"
#include "combat/NavmeshAgentIdAssigner.h"
#include "combat/SoldiersNavmeshBaseOffsetManager.h"
#include "core/Constants.h"
#include "engine/Engine.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshBuildSettings.h"
#include "engine/presentation/Animator.h"
#include "match/MapPartsManager.h"
#include "support/BotArena.h"

namespace {

using testing_support::BotArena;

// The leg flags of a fighting opponent facing north, by the direction it moves in; a
// team-mate only walks forward or idles.
TEST_F(BotArena, LegFlagsWhileWalkingAndStrafing) {
  Build();
  MonsterController* foe = AddBot("Foe", std::string(Constants::OpponentsTeam));
  RunSeconds(1.5f);
  auto* legs = foe->GetComponent<BotsAnimationController>();
  auto* animator = foe->gameObject()->AddComponent<engine::Animator>();
  legs->ThisAnimator = animator;
  legs->_thisAgent = nullptr;  // velocities set by hand below
  foe->transform()->SetEulerAngles({0.f, 0.f, 0.f});
  struct Case {
    glm::vec3 velocity;
    bool forward, left, right, back, idle;
  } cases[] = {
      {{0.f, 0.f, 1.f}, true, false, false, false, false},    // ahead
      {{1.f, 0.f, 1.f}, true, false, true, false, false},     // 45 degrees right
      {{1.f, 0.f, 0.2f}, true, false, false, false, false},   // nearly right: 11 degrees
      {{0.2f, 0.f, 1.f}, false, false, true, false, false},   // nearly ahead, right of it
      {{-1.f, 0.f, 1.f}, false, true, false, false, false},   // ahead-left reads 135
      {{-1.f, 0.f, -1.f}, false, false, false, true, false},  // behind-left reads 225
      {{1.f, 0.f, -1.f}, false, false, false, true, false},   // behind-right reads 315
      {{0.f, 0.f, 0.f}, false, false, false, false, true},    // standing
      {{0.f, 0.f, 1e-6f}, false, false, false, false, true},  // too slow to count
  };
  legs->IsFighting = true;
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.velocity.x << "," << c.velocity.z);
    legs->CurrentVelocity = c.velocity;
    legs->SetAnimationsTriggers();
    EXPECT_EQ(animator->GetBool(legs->MoveForward), c.forward);
    EXPECT_EQ(animator->GetBool(legs->MoveLeft), c.left);
    EXPECT_EQ(animator->GetBool(legs->MoveRight), c.right);
    EXPECT_EQ(animator->GetBool(legs->MoveBack), c.back);
    EXPECT_EQ(animator->GetBool(legs->Idle), c.idle);
  }
  // At death the move flags drop and the fight flag with them.
  legs->CurrentVelocity = {1.f, 0.f, 1.f};
  legs->SetAnimationsTriggers();
  legs->StopFighting();
  EXPECT_FALSE(legs->IsFighting);
  EXPECT_FALSE(animator->GetBool(legs->MoveRight));
  EXPECT_FALSE(animator->GetBool(legs->MoveForward));
}

// The agent stands on the mesh found below it; the shadow sits 0.1 above the ground there.
TEST_F(BotArena, BodyHeightAndShadow) {
  Build();
  MonsterController* foe = AddBot("Foe", std::string(Constants::OpponentsTeam));
  RunSeconds(1.5f);
  auto* feet = foe->GetComponent<SoldiersNavmeshBaseOffsetManager>();
  feet->Shadow = engine::GameObject::Create("Shadow", foe->transform());
  feet->SetNavMeshOffset();
  glm::vec3 at = foe->transform()->position();
  EXPECT_NEAR(feet->Shadow->transform()->position().x, at.x, 1e-4f);
  EXPECT_NEAR(feet->Shadow->transform()->position().z, at.z, 1e-4f);
  EXPECT_NEAR(feet->Shadow->transform()->position().y, 0.1f, 0.01f);
  EXPECT_LE(foe->ThisAgent->baseOffset, 0.f);
  EXPECT_NEAR(foe->ThisAgent->baseOffset, -feet->hit.distance, 1e-5f);
  feet->SoldierDead();
  EXPECT_EQ(feet->Shadow->transform()->localPosition(), glm::vec3(0.f, 0.1f, 1.f));
  EXPECT_EQ(feet->Shadow->transform()->localScale(), glm::vec3(3.f, 5.f, 1.f));
  // Dead: the periodic refresh no longer moves the shadow.
  RunSeconds(3.5f);
  EXPECT_EQ(feet->Shadow->transform()->localPosition(), glm::vec3(0.f, 0.1f, 1.f));
  feet->ResetShadow();
  EXPECT_EQ(feet->Shadow->transform()->localScale(), glm::vec3(4.f, 4.f, 1.f));
  EXPECT_NEAR(feet->Shadow->transform()->position().y, 0.1f, 0.01f);
}

// A bot enabled again after its death stands up with its standing shadow and refreshes its
// height every 3 s again; its first enabling leaves the shadow as placed.
TEST_F(BotArena, RespawnedBotGetsItsShadowAndHeightBack) {
  Build();
  engine::GameObject* g = engine::Instantiate(testing_support::BotArenaBuilder::SoldierPrefab());
  auto* feet = g->GetComponent<SoldiersNavmeshBaseOffsetManager>();
  feet->Shadow = engine::GameObject::Create("Shadow", g->transform());
  feet->Shadow->transform()->SetLocalScale({2.f, 2.f, 1.f});
  auto* mc = g->GetComponent<MonsterController>();
  mc->Team = std::string(Constants::OpponentsTeam);
  g->SetActive(true);
  RunSeconds(1.5f);
  EXPECT_EQ(feet->Shadow->transform()->localScale(), glm::vec3(2.f, 2.f, 1.f));
  feet->SoldierDead();
  g->SetActive(false);
  RunFrames(1);
  g->SetActive(true);
  EXPECT_FALSE(feet->_isdead);
  EXPECT_EQ(feet->Shadow->transform()->localScale(), glm::vec3(4.f, 4.f, 1.f));
  EXPECT_NEAR(feet->Shadow->transform()->position().y, 0.1f, 0.01f);  // refreshed at once
  // The refresh runs again: a shadow knocked aside is back under the bot within 3 s.
  RunFrames(1);
  feet->Shadow->transform()->SetPosition({30.f, 5.f, 30.f});
  RunSeconds(3.1f);
  glm::vec3 at = g->transform()->position();
  EXPECT_NEAR(feet->Shadow->transform()->position().x, at.x, 1e-3f);
  EXPECT_NEAR(feet->Shadow->transform()->position().z, at.z, 1e-3f);
}

// Each of the four maps picks its agent type by name; a name the settings lack gives -1 and
// any other map 0.
TEST_F(BotArena, AgentTypePerMap) {
  Build();
  engine::NavMeshBuildSettings winter;
  winter.agentTypeName = "Winter Map Agent";
  int winterId = engine::NavMesh::AddAgentType(winter);
  engine::NavMeshBuildSettings dirt;
  dirt.agentTypeName = "Dirt Map Agent";
  int dirtId = engine::NavMesh::AddAgentType(dirt);
  struct Case {
    std::string map;
    int id;
  } cases[] = {{std::string(Constants::WinterMap), winterId},
               {std::string(Constants::DirtMap), dirtId},
               {std::string(Constants::SciFiMap), -1},
               {"somewhereElse", 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.map);
    MapPartsManager::CurrentMap = c.map;
    engine::GameObject* g = engine::GameObject::Create("Soldier");
    auto* agent = g->AddComponent<engine::NavMeshAgent>();
    agent->SetAgentTypeID(12345);
    g->AddComponent<NavmeshAgentIdAssigner>();
    RunFrames(1);
    EXPECT_EQ(agent->agentTypeID(), c.id);
  }
}

}  // namespace
