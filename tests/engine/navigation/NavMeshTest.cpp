#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshBuilder.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

// A 40 x 40 yard (top at y = 0) with a 2 x 2 x 20 wall across its middle, and a separate
// 10 x 10 island 10 units east of the yard.
class NavMeshBuildTest : public testing_support::EngineFixture {
 protected:
  static NavMeshBuildSettings Agent(const std::string& name) {
    NavMeshBuildSettings s;
    s.agentTypeName = name;
    s.agentRadius = 0.5f;
    s.agentHeight = 2.f;
    s.agentClimb = 0.4f;
    return s;
  }
  static std::vector<NavBox> Ground() {
    return {{{0.f, -0.5f, 0.f}, {40.f, 1.f, 40.f}}, {{35.f, -0.5f, 0.f}, {10.f, 1.f, 10.f}}};
  }
  static std::vector<NavBox> Wall() { return {{{0.f, 1.f, 0.f}, {2.f, 2.f, 20.f}}}; }
  void BuildYard() { ASSERT_TRUE(NavMesh::Build(Agent("Yard Agent"), Ground(), Wall())); }
};

TEST_F(NavMeshBuildTest, AgentTypesAreFoundByNameAndAMissingNameGivesMinusOne) {
  EXPECT_EQ(NavMesh::GetAgentTypeID("Humanoid"), 0);
  EXPECT_EQ(NavMesh::GetAgentTypeID("Winter Map Agent"), -1);
  NavMeshBuildSettings winter = Agent("Winter Map Agent");
  winter.agentRadius = 0.7f;
  ASSERT_TRUE(NavMesh::Build(winter, Ground(), Wall()));
  int id = NavMesh::GetAgentTypeID("Winter Map Agent");
  EXPECT_GT(id, 0);
  EXPECT_TRUE(NavMesh::HasNavMesh(id));
  EXPECT_FALSE(NavMesh::HasNavMesh(0));
  EXPECT_FLOAT_EQ(NavMesh::GetSettingsByID(id).agentRadius, 0.7f);
  EXPECT_EQ(NavMesh::GetSettingsNameFromID(id), "Winter Map Agent");
  EXPECT_EQ(NavMesh::GetSettingsByID(12345).agentTypeID, -1);
  EXPECT_EQ(NavMesh::GetSettingsByIndex(-1).agentTypeID, -1);
  EXPECT_EQ(NavMesh::GetSettingsCount(), 2);
  // Building the same type again keeps its id.
  ASSERT_TRUE(NavMesh::Build(winter, Ground(), {}));
  EXPECT_EQ(NavMesh::GetAgentTypeID("Winter Map Agent"), id);
  EXPECT_EQ(NavMesh::GetSettingsCount(), 2);
}

TEST_F(NavMeshBuildTest, ResetLeavesOnlyTheDefaultTypeAndNoMeshes) {
  BuildYard();
  int id = NavMesh::GetAgentTypeID("Yard Agent");
  ASSERT_TRUE(NavMesh::HasNavMesh(id));
  NavMesh::RemoveAllNavMeshData();
  EXPECT_FALSE(NavMesh::HasNavMesh(id));
  EXPECT_EQ(NavMesh::GetAgentTypeID("Yard Agent"), id);
  BuildYard();
  SimulateRestart();
  EXPECT_EQ(NavMesh::GetAgentTypeID("Yard Agent"), -1);
  EXPECT_EQ(NavMesh::GetSettingsCount(), 1);
  NavMeshHit hit;
  EXPECT_FALSE(NavMesh::SamplePosition({5.f, 0.f, 5.f}, hit, 10.f, NavMesh::AllAreas));
}

// A route kept from an earlier query holds while the stamp reads the same: every way the meshes
// change gives a stamp never read before, and queries leave it alone.
TEST_F(NavMeshBuildTest, TheMeshesStampChangesWithEveryBuildOrDropAndOnlyThen) {
  std::vector<std::uint64_t> seen{NavMesh::MeshesStamp()};
  auto expectNew = [&seen](const char* after) {
    SCOPED_TRACE(after);
    const std::uint64_t now = NavMesh::MeshesStamp();
    EXPECT_EQ(std::count(seen.begin(), seen.end(), now), 0);
    seen.push_back(now);
  };
  BuildYard();
  expectNew("a build");
  NavMeshPath path;
  NavMeshHit hit;
  NavMesh::CalculatePath({-8.f, 0.f, 0.f}, {8.f, 0.f, 0.f}, NavMesh::AllAreas, path);
  NavMesh::SamplePosition({5.f, 0.f, 5.f}, hit, 10.f, NavMesh::AllAreas);
  EXPECT_EQ(NavMesh::MeshesStamp(), seen.back());
  BuildYard();
  expectNew("the same build again");
  EXPECT_FALSE(NavMesh::Build(Agent("Yard Agent"), {}, Wall()));
  expectNew("a build that failed and left no mesh");
  BuildYard();
  expectNew("a build after the failed one");
  NavMesh::RemoveAllNavMeshData();
  expectNew("a drop of every mesh");
  SimulateRestart();
  expectNew("a process reset");
}

TEST_F(NavMeshBuildTest, BadInputBuildsNothingWithoutCrashing) {
  const float nan = std::nanf("");
  struct Case {
    const char* what;
    NavMeshBuildSettings agent;
    std::vector<NavBox> ground;
  };
  NavMeshBuildSettings zeroRadius = Agent("a"), nanHeight = Agent("b"), steep = Agent("c");
  zeroRadius.agentRadius = 0.f;
  nanHeight.agentHeight = nan;
  steep.agentSlope = 90.f;
  std::vector<Case> cases = {
      {"no ground", Agent("d"), {}},
      {"zero radius", zeroRadius, Ground()},
      {"nan height", nanHeight, Ground()},
      {"slope 90", steep, Ground()},
      {"degenerate boxes", Agent("e"), {{{0, 0, 0}, {0, 1, 1}}, {{nan, 0, 0}, {1, 1, 1}}}},
      {"ground too small to stand on", Agent("f"), {{{0, 0, 0}, {0.5f, 1, 0.5f}}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_FALSE(NavMesh::Build(c.agent, c.ground, Wall()));
    EXPECT_FALSE(NavMesh::HasNavMesh(NavMesh::GetAgentTypeID(c.agent.agentTypeName)));
  }
}

TEST_F(NavMeshBuildTest, SamplePositionFindsTheNearestMeshPointWithinMaxDistance) {
  BuildYard();
  struct Case {
    const char* what;
    glm::vec3 source;
    float maxDistance;
    bool found;
    glm::vec3 position;
  };
  // The mesh keeps the agent radius (0.5) from the yard's edge and from the wall.
  std::vector<Case> cases = {
      {"above the yard", {5.f, 3.f, 5.f}, 10.f, true, {5.f, 0.f, 5.f}},
      {"beside the yard", {25.f, 0.f, 3.f}, 6.f, true, {19.5f, 0.f, 3.f}},
      {"beside the yard, too far", {25.f, 0.f, 3.f}, 5.f, false, {}},
      {"inside the wall", {0.6f, 1.f, 2.f}, 3.f, true, {1.6f, 0.f, 2.f}},
      {"far below", {5.f, -50.f, 5.f}, 10.f, false, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    NavMeshHit hit;
    EXPECT_EQ(NavMesh::SamplePosition(c.source, hit, c.maxDistance, NavMesh::AllAreas), c.found);
    EXPECT_EQ(hit.hit, c.found);
    if (c.found) {
      EXPECT_NEAR(hit.position.x, c.position.x, 0.3f);
      EXPECT_NEAR(hit.position.y, c.position.y, 0.02f);
      EXPECT_NEAR(hit.position.z, c.position.z, 0.2f);
      EXPECT_NEAR(hit.distance, glm::length(hit.position - c.source), 1e-4f);
      EXPECT_LE(hit.distance, c.maxDistance);
      EXPECT_EQ(hit.mask, 1 << NavMesh::GetAreaFromName("Walkable"));
    } else {
      EXPECT_TRUE(std::isinf(hit.distance));
      EXPECT_TRUE(std::isinf(hit.position.x));
    }
  }
}

TEST_F(NavMeshBuildTest, SamplePositionRejectsBadQueries) {
  BuildYard();
  NavMeshHit hit;
  EXPECT_FALSE(NavMesh::SamplePosition({5.f, 0.f, 5.f}, hit, 10.f, 0));  // no area
  EXPECT_FALSE(NavMesh::SamplePosition({5.f, 0.f, 5.f}, hit, 0.f, NavMesh::AllAreas));
  EXPECT_FALSE(NavMesh::SamplePosition({5.f, 0.f, 5.f}, hit, -1.f, NavMesh::AllAreas));
  EXPECT_FALSE(NavMesh::SamplePosition({std::nanf(""), 0.f, 5.f}, hit, 10.f, NavMesh::AllAreas));
  EXPECT_FALSE(NavMesh::SamplePosition({INFINITY, 0.f, 5.f}, hit, 10.f, NavMesh::AllAreas));
  EXPECT_FALSE(NavMesh::SamplePosition({5.f, 0.f, 5.f}, hit, 10.f, NavMesh::AllAreas, 0));
  EXPECT_TRUE(NavMesh::SamplePosition({5.f, 0.f, 5.f}, hit, INFINITY, NavMesh::AllAreas));
  EXPECT_NEAR(hit.distance, 0.f, 0.2f);
}

TEST_F(NavMeshBuildTest, CalculatePathGoesAroundTheWallOrEndsPartialShortOfTheIsland) {
  BuildYard();
  NavMeshPath path;
  ASSERT_TRUE(NavMesh::CalculatePath({-8.f, 0.f, 0.f}, {8.f, 0.f, 0.f}, NavMesh::AllAreas, path));
  EXPECT_EQ(path.status, NavMeshPathStatus::PathComplete);
  ASSERT_GE(path.corners.size(), 3u);  // at least one corner at an end of the wall
  EXPECT_NEAR(path.corners.front().x, -8.f, 0.1f);
  EXPECT_NEAR(path.corners.back().x, 8.f, 0.1f);
  float length = 0.f;
  for (std::size_t i = 1; i < path.corners.size(); ++i)
    length += glm::length(path.corners[i] - path.corners[i - 1]);
  // Around the end of the 10-unit half wall and back: well over the straight 16.
  EXPECT_GT(length, 2.f * std::sqrt(8.f * 8.f + 10.5f * 10.5f) - 0.5f);

  ASSERT_TRUE(NavMesh::CalculatePath({0.f, 0.f, 15.f}, {35.f, 0.f, 0.f}, NavMesh::AllAreas, path));
  EXPECT_EQ(path.status, NavMeshPathStatus::PathPartial);
  EXPECT_NEAR(path.corners.back().x, 19.5f, 0.2f);

  EXPECT_FALSE(NavMesh::CalculatePath({0.f, 0.f, 15.f}, {0.f, 40.f, 0.f}, NavMesh::AllAreas, path));
  EXPECT_EQ(path.status, NavMeshPathStatus::PathInvalid);
  EXPECT_TRUE(path.corners.empty());
}

TEST_F(NavMeshBuildTest, LowCeilingsAndSteepRampsAreNotWalkable) {
  NavMeshBuildSettings agent = Agent("Roof Agent");
  // A roof 1.5 above part of the yard: too low for a 2-high agent to pass under.
  std::vector<NavBox> obstacles = {{{10.f, 1.75f, 10.f}, {6.f, 0.5f, 6.f}}};
  NavBox ramp{{-10.f, 1.f, -10.f}, {4.f, 0.5f, 8.f}, Quaternion::Euler(60.f, 0.f, 0.f)};
  std::vector<NavBox> ground = Ground();
  ground.push_back(ramp);
  ASSERT_TRUE(NavMesh::Build(agent, ground, obstacles));
  NavMeshHit hit;
  ASSERT_TRUE(NavMesh::SamplePosition({10.f, 0.f, 10.f}, hit, 5.f, NavMesh::AllAreas));
  EXPECT_NEAR(hit.distance, 3.5f, 0.3f);  // pushed out to the roof's edge plus the radius
  // Nothing on the 60-degree ramp: the nearest point is on the yard below.
  ASSERT_TRUE(NavMesh::SamplePosition({-10.f, 1.f, -10.f}, hit, 5.f, NavMesh::AllAreas));
  EXPECT_LT(hit.position.y, 0.2f);
}

// A box taller than the agent is solid right through: the ground inside it is no island that
// a nearest-point search could find, whether the box is square to the axes or turned.
TEST_F(NavMeshBuildTest, TheGroundInsideATallBoxIsNotWalkable) {
  std::vector<NavBox> obstacles = {
      {{10.f, 1.5f, 10.f}, {8.f, 3.f, 4.f}},
      {{-10.f, 1.5f, 10.f}, {8.f, 3.f, 4.f}, Quaternion::Euler(0.f, 30.f, 0.f)}};
  ASSERT_TRUE(NavMesh::Build(Agent("Container Agent"), Ground(), obstacles));
  for (const NavBox& box : obstacles) {
    NavMeshHit hit;
    ASSERT_TRUE(NavMesh::SamplePosition(box.center - glm::vec3(0.f, 1.5f, 0.f), hit, 5.f,
                                        NavMesh::AllAreas));
    // The nearest walkable point is outside, past the box's half width plus the radius.
    EXPECT_GT(hit.distance, 2.3f) << box.center.x;
  }
}

}  // namespace

// A map's mesh is baked once: the same agent sizes and boxes, under another name or after a
// reset, reuse the bake and give the same routes; other input bakes anew.
TEST_F(NavMeshBuildTest, TheSameInputReusesItsBakeAcrossNamesAndResets) {
  BuildYard();
  NavMeshPath first;
  ASSERT_TRUE(
      NavMesh::CalculatePath({-10.f, 0.f, 0.f}, {10.f, 0.f, 0.f}, NavMesh::AllAreas, first));
  const std::uint64_t bakes = NavMeshBuilder::BakeCount();
  Runtime::Reset();
  ASSERT_TRUE(NavMesh::Build(Agent("Another Name"), Ground(), Wall()));
  EXPECT_EQ(NavMeshBuilder::BakeCount(), bakes);
  NavMeshPath again;
  ASSERT_TRUE(
      NavMesh::CalculatePath({-10.f, 0.f, 0.f}, {10.f, 0.f, 0.f}, NavMesh::AllAreas, again));
  EXPECT_EQ(again.corners, first.corners);
  EXPECT_EQ(again.status, first.status);

  NavMeshBuildSettings wider = Agent("Another Name");
  wider.agentRadius = 0.8f;
  ASSERT_TRUE(NavMesh::Build(wider, Ground(), Wall()));
  EXPECT_EQ(NavMeshBuilder::BakeCount(), bakes + 1) << "other sizes are another bake";
  std::vector<NavBox> moved = Wall();
  moved[0].center.z += 1.f;
  ASSERT_TRUE(NavMesh::Build(Agent("Another Name"), Ground(), moved));
  EXPECT_EQ(NavMeshBuilder::BakeCount(), bakes + 2);
  NavMeshPath around;
  ASSERT_TRUE(
      NavMesh::CalculatePath({-10.f, 0.f, 0.f}, {10.f, 0.f, 0.f}, NavMesh::AllAreas, around));
  EXPECT_NE(around.corners, first.corners) << "a moved wall is another bake";
}
