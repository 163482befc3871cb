#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "TouchDriver.h"
#include "combat/JoyStickTouchManager.h"
#include "engine/Engine.h"
#include "engine/navigation/NavMesh.h"
#include "frontend/SettingsMainMenu.h"
#include "support/EngineFixture.h"
#include "support/UserRigArena.h"

namespace {

// The pilots' view drag against the real touch controls: a turn asked for gives about that
// turn whatever the player's look sensitivity.
class TouchDriverDrag : public testing_support::UserRigArena,
                        public testing::WithParamInterface<int> {
 protected:
  float Yaw() const { return TouchDriver::Wrap(holder->eulerAngles().y); }
};

TEST_P(TouchDriverDrag, ATurnFollowsTheErrorAtTheLookSensitivity) {
  {
    SettingsMainMenu::SENSITIVITY = GetParam();
    Build();
    Settle();
    TouchDriver driver;
    const float wanted = 30.f;
    // The first call puts the finger down; each later one drags by half the error left,
    // at most 6 degrees a frame.
    driver.Turn(wanted - Yaw(), 0.f);
    RunFrames(1);
    const float before = Yaw();
    driver.Turn(wanted - before, 0.f);
    RunFrames(1);
    EXPECT_NEAR(Yaw() - before, 6.f, 1.f);
    for (int frame = 0; frame < 60; ++frame) {
      driver.Turn(wanted - Yaw(), 0.f);
      RunFrames(1);
    }
    EXPECT_NEAR(Yaw(), wanted, 1.f);
    driver.Release();
    RunFrames(1);
  }
}

// The slider's ends, the middle and the shipped default.
INSTANTIATE_TEST_SUITE_P(Sensitivities, TouchDriverDrag, testing::Values(20, 50, 180, 400));

}  // namespace

namespace {

using engine::NavMesh;

// A 40 x 40 yard with a wall 20 long across its middle (x = -1..1, z = -10..10): the way from
// the west side to the east side turns round an end of the wall.
class TouchDriverRoute : public testing_support::EngineFixture {
 protected:
  static engine::NavMeshBuildSettings Agent() {
    engine::NavMeshBuildSettings s;
    s.agentTypeName = "Route Agent";
    s.agentRadius = 0.5f;
    s.agentHeight = 2.f;
    s.agentClimb = 0.4f;
    return s;
  }
  static void BuildYard(const std::vector<engine::NavBox>& walls) {
    ASSERT_TRUE(NavMesh::Build(Agent(), {{{0.f, -0.5f, 0.f}, {40.f, 1.f, 40.f}}}, walls));
  }
  void SetUp() override {
    EngineFixture::SetUp();
    BuildYard({{{0.f, 1.f, 0.f}, {2.f, 2.f, 20.f}}});
  }
  static float Flat(const glm::vec3& a, const glm::vec3& b) {
    return glm::distance(glm::vec2(a.x, a.z), glm::vec2(b.x, b.z));
  }

  const glm::vec3 start{-8.f, 0.f, 0.f}, goal{8.f, 0.f, 0.f};
};

TEST_F(TouchDriverRoute, AKeptPathLeadsRoundTheWallAsFreshOnesDoWithOnePlan) {
  TouchDriver driver;
  const glm::vec3 corner = driver.NextCorner(start, goal);
  EXPECT_LT(Flat(corner, TouchDriver::Waypoint(start, goal)), 1e-3f);
  // The way turns at an end of the wall.
  EXPECT_NEAR(std::abs(corner.z), 10.5f, 0.6f);
  EXPECT_LT(std::abs(corner.x), 2.f);
  // Walking the leg toward the corner: the same corner, asked afresh or kept, until within a
  // metre of it; then the next one, still without planning again.
  glm::vec3 feet = start;
  for (int step = 0; step < 100 && Flat(feet, corner) > 1.05f; ++step) {
    feet += 0.1f * (corner - feet) / glm::length(corner - feet);
    EXPECT_LT(Flat(driver.NextCorner(feet, goal), corner), 1e-3f);
    EXPECT_LT(Flat(TouchDriver::Waypoint(feet, goal), corner), 1e-3f);
  }
  feet = corner + 0.9f * glm::normalize(start - corner);
  const glm::vec3 after = driver.NextCorner(feet, goal);
  EXPECT_GT(Flat(after, corner), 1.f);
  EXPECT_LT(Flat(after, TouchDriver::Waypoint(feet, goal)), 1e-3f);
  EXPECT_EQ(driver.Plans(), 1);
}

// What makes a walker plan again, and what does not; after each change the answer is what a
// fresh ask gives.
TEST_F(TouchDriverRoute, ItPlansAgainWhenTheGoalMovesItStraysTimePassesOrTheMeshChanges) {
  struct Case {
    const char* what;
    glm::vec3 feetMove, goalMove;
    float seconds;
    bool rebuildOpen;
    int plans;
  };
  const Case cases[] = {
      {"nothing changed", {0.f, 0.f, 0.f}, {0.f, 0.f, 0.f}, 0.f, false, 1},
      {"the goal moved half a metre", {0.f, 0.f, 0.f}, {0.f, 0.f, 0.5f}, 0.f, false, 1},
      {"the goal moved three metres", {0.f, 0.f, 0.f}, {0.f, 0.f, 3.f}, 0.f, false, 2},
      {"half a metre off the leg", {0.f, 0.f, -0.5f}, {0.f, 0.f, 0.f}, 0.f, false, 1},
      {"two metres off the leg", {0.f, 0.f, -2.f}, {0.f, 0.f, 0.f}, 0.f, false, 2},
      {"more than a second later", {0.f, 0.f, 0.f}, {0.f, 0.f, 0.f}, 1.2f, false, 2},
      // The kept corner (at the end of a wall now gone) would lead the wrong way.
      {"the wall was taken away", {0.f, 0.f, 0.f}, {0.f, 0.f, 0.f}, 0.f, true, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    BuildYard({{{0.f, 1.f, 0.f}, {2.f, 2.f, 20.f}}});
    TouchDriver driver;
    const glm::vec3 corner = driver.NextCorner(start, goal);
    ASSERT_EQ(driver.Plans(), 1);
    // Off the leg: across it, sideways to the line from the start to the corner.
    const glm::vec3 along = glm::normalize(corner - start);
    const glm::vec3 across{-along.z, 0.f, along.x};
    const glm::vec3 feet = start + 2.f * along + c.feetMove.z * across;
    const glm::vec3 to = goal + c.goalMove;
    if (c.seconds > 0.f) RunSeconds(c.seconds);
    if (c.rebuildOpen) BuildYard({});
    const glm::vec3 next = driver.NextCorner(feet, to);
    EXPECT_EQ(driver.Plans(), c.plans);
    if (c.plans == 2) {
      EXPECT_LT(Flat(next, TouchDriver::Waypoint(feet, to)), 1e-3f);
    } else {
      EXPECT_LT(Flat(next, corner), 1e-3f);
    }
    if (c.rebuildOpen) {
      EXPECT_LT(Flat(next, to), 1e-3f);
    }
  }
}

}  // namespace
