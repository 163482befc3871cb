#include <string>
#include <vector>

#include "PhysicsTestSupport.h"

// The broadphase walks: rays through the tree of still colliders stop looking past the nearest
// hit, and the pairs nobody reads are passed over. Each test checks what a query or a contact
// callback sees is what a full walk gives.

using namespace engine;
using namespace physics_test;

namespace {
class PhysicsBroadphase : public testing_support::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    LoadScene("s", [](Scene&) {});
  }
  std::vector<std::string> log;
};

std::string Name(int i) {
  return "box" + std::to_string(i);
}
}  // namespace

// A row of boxes made out of order, settled into the still tree, with a few beside the row:
// the nearest is found from any start, a box the ray starts in is passed, a body moved in front
// is nearer than all of them, and every hit is still found when all are asked for.
TEST_F(PhysicsBroadphase, RaysThroughStillBoxesFindTheNearestAndAllOfThem) {
  // Box i spans z = 2i + 2.5 .. 2i + 3.5 on the z axis.
  const int order[] = {9, 2, 14, 0, 7, 11, 4, 15, 1, 12, 6, 3, 10, 13, 5, 8};
  for (int i : order) Box(Name(i), {0, 0, 2.f * i + 3.f}, {1, 1, 1});
  for (int i = 0; i < 6; ++i) Box("side" + std::to_string(i), {3, 0, 6.f * i}, {1, 1, 1});
  RunSeconds(0.2f);

  struct Case {
    glm::vec3 origin, direction;
    float maxDistance;
    const char* hit;  // nullptr: nothing
    float distance;
  };
  const Case cases[] = {
      {{0, 0, 0}, {0, 0, 1}, 100.f, "box0", 2.5f},   {{0, 0, 40}, {0, 0, -1}, 100.f, "box15", 6.5f},
      {{0, 0, 13}, {0, 0, 1}, 100.f, "box6", 1.5f},  // starts inside box5
      {{0, 0, 13}, {0, 0, -1}, 100.f, "box4", 1.5f}, {{0, 0, 0}, {0, 0, 1}, 2.f, nullptr, 0.f},
      {{0, 2, 19}, {0, -1, 0}, 100.f, "box8", 1.5f}, {{-5, 0, 12}, {1, 0, 0}, 100.f, "side2", 7.5f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.origin.z << " " << c.direction.z << " " << c.maxDistance);
    RaycastHit hit;
    bool found = Physics::Raycast(c.origin, c.direction, hit, c.maxDistance);
    ASSERT_EQ(found, c.hit != nullptr);
    if (!found) continue;
    EXPECT_EQ(hit.gameObject()->name(), c.hit);
    EXPECT_NEAR(hit.distance, c.distance, 1e-3f);
  }

  std::vector<RaycastHit> all = Physics::RaycastAll(glm::vec3(0), glm::vec3(0, 0, 1), 100.f);
  ASSERT_EQ(all.size(), 16u);
  for (int i = 0; i < 16; ++i) EXPECT_EQ(all[i].gameObject()->name(), Name(i));

  Rigidbody* ball = Ball("ball", {0, 0, -20}, 0.5f);
  ball->SetIsKinematic(true);
  RunSeconds(0.2f);
  ball->transform()->SetPosition({0, 0, 1});
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(glm::vec3(0), glm::vec3(0, 0, 1), hit));
  EXPECT_EQ(hit.gameObject()->name(), "ball");
  EXPECT_NEAR(hit.distance, 0.5f, 1e-3f);
}

// Changing the layer matrix applies to pairs already touching: a pair ignored makes no events
// while it overlaps, and re-admitted it enters at the next step, then stays; ignored again it
// exits.
TEST_F(PhysicsBroadphase, ALayerPairReadmittedWhileOverlappingEnters) {
  struct Case {
    const char* kind;
    bool trigger;
    std::vector<std::string> enter, stay, exit;
  };
  const Case cases[] = {
      {"trigger",
       true,
       {"wall.TriggerEnter:ball", "ball.TriggerEnter:wall"},
       {"wall.TriggerStay:ball", "ball.TriggerStay:wall"},
       {"wall.TriggerExit:ball", "ball.TriggerExit:wall"}},
      {"collision",
       false,
       {"wall.CollisionEnter:ball", "ball.CollisionEnter:wall"},
       {"wall.CollisionStay:ball", "ball.CollisionStay:wall"},
       {"wall.CollisionExit:ball", "ball.CollisionExit:wall"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    Physics::IgnoreLayerCollision(12, 13);
    BoxCollider* wall = Box("wall", {0, 0, 0}, {2, 2, 2}, 12, c.trigger);
    wall->gameObject()->AddComponent<ContactLog>()->log = &log;
    // A ball sunk into the wall's top, held where it is so the pair lasts.
    Rigidbody* ball = Ball("ball", {0, 1.4f, 0}, 0.5f, 13);
    ball->SetUseGravity(false);
    ball->SetConstraints(kFreezePosition | kFreezeRotation);
    ball->gameObject()->AddComponent<ContactLog>()->log = &log;
    log.clear();
    RunFrames(3, Time::fixedDeltaTime);
    EXPECT_TRUE(log.empty());

    Physics::IgnoreLayerCollision(12, 13, false);
    RunFrames(1, Time::fixedDeltaTime);
    EXPECT_EQ(log, c.enter);
    log.clear();
    RunFrames(1, Time::fixedDeltaTime);
    EXPECT_EQ(log, c.stay);

    log.clear();
    Physics::IgnoreLayerCollision(12, 13);
    RunFrames(1, Time::fixedDeltaTime);
    EXPECT_EQ(log, c.exit);
    log.clear();
    RunFrames(2, Time::fixedDeltaTime);
    EXPECT_TRUE(log.empty());
    Destroy(wall->gameObject());
    Destroy(ball->gameObject());
    RunFrames(1, Time::fixedDeltaTime);
    Physics::IgnoreLayerCollision(12, 13, false);
  }
}
