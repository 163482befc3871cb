#include <cmath>
#include <vector>

#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshAgent.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

// The yard of the mesh tests: 40 x 40 with a 2 x 2 x 20 wall across its middle and a separate
// island to the east, built for one named agent type.
class NavMeshAgentTest : public testing_support::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    NavMeshBuildSettings s;
    s.agentTypeName = "Yard Agent";
    ASSERT_TRUE(NavMesh::Build(
        s, {{{0.f, -0.5f, 0.f}, {40.f, 1.f, 40.f}}, {{35.f, -0.5f, 0.f}, {10.f, 1.f, 10.f}}},
        {{{0.f, 1.f, 0.f}, {2.f, 2.f, 20.f}}}));
    type = NavMesh::GetAgentTypeID("Yard Agent");
    LoadScene("yard", [](Scene&) {});
  }

  NavMeshAgent* Spawn(const glm::vec3& at, int agentType) {
    GameObject* g = GameObject::Create("walker");
    g->transform()->SetPosition(at);
    g->SetActive(false);
    auto* agent = g->AddComponent<NavMeshAgent>();
    agent->SetAgentTypeID(agentType);
    g->SetActive(true);
    return agent;
  }
  NavMeshAgent* Spawn(const glm::vec3& at) { return Spawn(at, type); }

  static bool InsideWall(const glm::vec3& p) {
    return std::fabs(p.x) < 1.f && std::fabs(p.z) < 10.f;
  }

  int type = -1;
};

TEST_F(NavMeshAgentTest, WalksAroundTheWallAndArrivesWithNothingLeft) {
  NavMeshAgent* agent = Spawn({-8.f, 0.f, 0.f});
  ASSERT_TRUE(agent->isOnNavMesh());
  ASSERT_TRUE(agent->SetDestination({8.f, 0.f, 0.f}));
  EXPECT_TRUE(agent->hasPath());
  EXPECT_FALSE(agent->pathPending());
  EXPECT_EQ(agent->pathStatus(), NavMeshPathStatus::PathComplete);
  float start = agent->remainingDistance();
  EXPECT_GT(start, 26.f);  // around an end of the wall, not through it
  float previous = start, closestToWall = 100.f, topSpeed = 0.f;
  bool arrived = RunUntil(
      [&] {
        glm::vec3 p = agent->transform()->position();
        EXPECT_FALSE(InsideWall(p)) << p.x << ", " << p.z;
        closestToWall =
            std::min(closestToWall, std::max(std::fabs(p.x) - 1.f, std::fabs(p.z) - 10.f));
        EXPECT_LE(agent->remainingDistance(), previous + 1e-3f);
        previous = agent->remainingDistance();
        topSpeed = std::max(topSpeed, glm::length(agent->velocity()));
        return !agent->hasPath();
      },
      30.f);
  ASSERT_TRUE(arrived);
  EXPECT_GE(closestToWall, 0.4f);  // the agent's radius, less a voxel's rounding
  EXPECT_NEAR(topSpeed, agent->speed, 1e-3f);
  // At 3.5 units/s, accelerating at 8: about the path's length / speed, not much more.
  EXPECT_LT(Time::time, start / agent->speed + 1.5f);
  EXPECT_FLOAT_EQ(agent->remainingDistance(), 0.f);
  EXPECT_EQ(agent->velocity(), Vector3::zero);
  EXPECT_EQ(agent->desiredVelocity(), Vector3::zero);
  EXPECT_NEAR(agent->transform()->position().x, 8.f, 0.05f);
  EXPECT_NEAR(agent->transform()->position().z, 0.f, 0.05f);
  glm::vec3 rest = agent->transform()->position();
  RunSeconds(1.f);
  EXPECT_EQ(agent->transform()->position(), rest);
}

TEST_F(NavMeshAgentTest, TurnsTowardWhereItWalksAtItsAngularSpeed) {
  NavMeshAgent* agent = Spawn({-15.f, 0.f, 15.f});  // facing +z
  agent->angularSpeed = 120.f;
  ASSERT_TRUE(agent->SetDestination({15.f, 0.f, 15.f}));  // due +x: yaw 90
  RunFrames(10);                                          // 0.2 s
  EXPECT_NEAR(agent->transform()->eulerAngles().y, 24.f, 0.5f);
  RunSeconds(1.f);
  EXPECT_NEAR(agent->transform()->eulerAngles().y, 90.f, 0.5f);
  EXPECT_NEAR(agent->steeringTarget().x, 15.f, 0.05f);
  EXPECT_NEAR(glm::length(agent->desiredVelocity()), agent->speed, 1e-4f);
}

TEST_F(NavMeshAgentTest, StoppingDistanceEndsTheWalkThatFarShort) {
  NavMeshAgent* agent = Spawn({-15.f, 0.f, 15.f});
  agent->stoppingDistance = 2.f;
  ASSERT_TRUE(agent->SetDestination({5.f, 0.f, 15.f}));
  RunSeconds(10.f);
  EXPECT_TRUE(agent->hasPath());
  EXPECT_NEAR(agent->remainingDistance(), 2.f, 0.01f);
  EXPECT_NEAR(agent->transform()->position().x, 3.f, 0.01f);
  EXPECT_EQ(agent->velocity(), Vector3::zero);
  EXPECT_EQ(agent->desiredVelocity(), Vector3::zero);
}

TEST_F(NavMeshAgentTest, IsStoppedHaltsTheWalkUntilCleared) {
  NavMeshAgent* agent = Spawn({-15.f, 0.f, 15.f});
  ASSERT_TRUE(agent->SetDestination({15.f, 0.f, 15.f}));
  RunSeconds(1.f);
  // Stopped on its own it slows at its acceleration: from 3.5 at 8 it needs under half a
  // second and under a unit.
  agent->isStopped = true;
  float x = agent->transform()->position().x;
  RunSeconds(0.5f);
  EXPECT_EQ(agent->velocity(), Vector3::zero);
  EXPECT_LT(agent->transform()->position().x - x, 0.8f);
  x = agent->transform()->position().x;
  float left = agent->remainingDistance();
  RunSeconds(2.f);
  EXPECT_EQ(agent->transform()->position().x, x);
  EXPECT_TRUE(agent->hasPath());
  EXPECT_FLOAT_EQ(agent->remainingDistance(), left);
  // A new destination does not start it again.
  ASSERT_TRUE(agent->SetDestination({15.f, 0.f, 10.f}));
  RunSeconds(1.f);
  EXPECT_EQ(agent->transform()->position().x, x);
  // Stopped with its velocity zeroed it halts at once.
  agent->isStopped = false;
  RunSeconds(1.f);
  EXPECT_GT(agent->transform()->position().x, x + 1.f);
  agent->isStopped = true;
  agent->SetVelocity(Vector3::zero);
  glm::vec3 at = agent->transform()->position();
  RunFrames(5);
  EXPECT_EQ(agent->transform()->position(), at);
  agent->isStopped = false;
  EXPECT_TRUE(RunUntil([&] { return !agent->hasPath(); }, 20.f));
  EXPECT_NEAR(agent->transform()->position().z, 10.f, 0.05f);
}

TEST_F(NavMeshAgentTest, UnreachableAndOffMeshDestinations) {
  NavMeshAgent* agent = Spawn({0.f, 0.f, 15.f});
  // The island cannot be reached: the agent goes to the yard's nearest point and stops there.
  ASSERT_TRUE(agent->SetDestination({35.f, 0.f, 0.f}));
  EXPECT_EQ(agent->pathStatus(), NavMeshPathStatus::PathPartial);
  EXPECT_TRUE(RunUntil([&] { return !agent->hasPath(); }, 20.f));
  EXPECT_NEAR(agent->transform()->position().x, 19.5f, 0.3f);
  EXPECT_EQ(agent->velocity(), Vector3::zero);
  // No mesh near the point (high above, far out, not a number): refused, the walk goes on.
  ASSERT_TRUE(agent->SetDestination({0.f, 0.f, 15.f}));
  glm::vec3 goal = agent->destination();
  EXPECT_FALSE(agent->SetDestination({0.f, 30.f, 15.f}));
  EXPECT_FALSE(agent->SetDestination({100.f, 0.f, 100.f}));
  EXPECT_FALSE(agent->SetDestination({std::nanf(""), 0.f, 0.f}));
  EXPECT_TRUE(agent->hasPath());
  EXPECT_EQ(agent->destination(), goal);
  EXPECT_TRUE(RunUntil([&] { return !agent->hasPath(); }, 20.f));
  EXPECT_NEAR(agent->transform()->position().x, 0.f, 0.05f);
}

TEST_F(NavMeshAgentTest, EnablingSnapsOntoTheMeshAndUnknownTypesStayOff) {
  NavMeshAgent* agent = Spawn({5.f, 1.5f, 5.f});
  EXPECT_TRUE(agent->isOnNavMesh());
  EXPECT_NEAR(agent->transform()->position().y, 0.f, 0.02f);
  agent->baseOffset = -0.3f;
  RunFrames(1);
  EXPECT_NEAR(agent->transform()->position().y, -0.3f, 0.02f);
  EXPECT_NEAR(agent->nextPosition().y, 0.f, 0.02f);

  NavMeshAgent* humanoid = Spawn({5.f, 0.f, -5.f}, 0);  // no mesh built for it
  NavMeshAgent* missing = Spawn({5.f, 0.f, -5.f}, NavMesh::GetAgentTypeID("Winter Map Agent"));
  NavMeshAgent* far = Spawn({5.f, 30.f, -5.f});
  for (NavMeshAgent* a : {humanoid, missing, far}) {
    EXPECT_FALSE(a->isOnNavMesh());
    EXPECT_FALSE(a->SetDestination({0.f, 0.f, 15.f}));
    EXPECT_FALSE(a->hasPath());
  }
  // Moved near the mesh by hand, the stray one is placed on it.
  far->transform()->SetPosition({5.f, 1.f, -5.f});
  RunFrames(1);
  EXPECT_TRUE(far->isOnNavMesh());

  EXPECT_TRUE(agent->Warp({-5.f, 0.f, -15.f}));
  EXPECT_NEAR(agent->nextPosition().x, -5.f, 0.05f);
  EXPECT_FALSE(agent->Warp({-5.f, 0.f, -150.f}));
  EXPECT_FALSE(agent->isOnNavMesh());
}

TEST_F(NavMeshAgentTest, FrozenDisabledAndDestroyedAgentsDoNotMove) {
  NavMeshAgent* frozen = Spawn({-15.f, 0.f, 15.f});
  NavMeshAgent* disabled = Spawn({-15.f, 0.f, 12.f});
  NavMeshAgent* doomed = Spawn({-15.f, 0.f, 9.f});
  for (NavMeshAgent* a : {frozen, disabled, doomed})
    ASSERT_TRUE(a->SetDestination({15.f, 0.f, 12.f}));
  Time::timeScale = 0.f;
  RunFrames(20);
  EXPECT_FLOAT_EQ(frozen->transform()->position().x, -15.f);
  Time::timeScale = 1.f;
  disabled->SetEnabled(false);
  EXPECT_FALSE(disabled->hasPath());
  EXPECT_FALSE(disabled->isOnNavMesh());
  Ref<GameObject> doomedObject(doomed->gameObject());
  Destroy(doomed->gameObject());
  RunSeconds(1.f);
  EXPECT_FALSE(doomedObject);
  EXPECT_GT(frozen->transform()->position().x, -14.f);
  EXPECT_FLOAT_EQ(disabled->transform()->position().x, -15.f);
  // Re-enabled, it is placed again but has no path until given one.
  disabled->SetEnabled(true);
  EXPECT_TRUE(disabled->isOnNavMesh());
  RunSeconds(1.f);
  EXPECT_FLOAT_EQ(disabled->transform()->position().x, -15.f);
}

TEST_F(NavMeshAgentTest, MovedByHandOrRebuiltUnderfootTheAgentCarriesOn) {
  NavMeshAgent* agent = Spawn({-15.f, 0.f, 15.f});
  ASSERT_TRUE(agent->SetDestination({15.f, 0.f, 15.f}));
  RunSeconds(0.5f);
  agent->transform()->SetPosition({-15.f, 0.f, -15.f});
  RunFrames(1);
  EXPECT_TRUE(agent->hasPath());
  EXPECT_LT(agent->transform()->position().z, -14.f);  // walks on from where it was put
  NavMeshBuildSettings s;
  s.agentTypeName = "Yard Agent";
  ASSERT_TRUE(NavMesh::Build(s, {{{0.f, -0.5f, 0.f}, {40.f, 1.f, 40.f}}}, {}));
  EXPECT_FALSE(agent->isOnNavMesh());  // the old mesh is gone
  RunFrames(1);
  EXPECT_TRUE(agent->isOnNavMesh());
  EXPECT_TRUE(RunUntil([&] { return !agent->hasPath(); }, 30.f));
  EXPECT_NEAR(agent->transform()->position().x, 15.f, 0.05f);
  NavMesh::RemoveAllNavMeshData();
  RunFrames(1);
  EXPECT_FALSE(agent->isOnNavMesh());
  EXPECT_FALSE(agent->SetDestination({0.f, 0.f, 0.f}));
}

}  // namespace
