#include "PhysicsTestSupport.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"

using namespace engine;
using namespace physics_test;

namespace {
class PhysicsUserBody : public testing_support::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    LoadScene("s", [](Scene&) {});
  }
};
}  // namespace

// The user's body walks by position moves while it falls or jumps: the move must not eat the
// vertical speed.
TEST_F(PhysicsUserBody, MovePositionOfADynamicBodyKeepsItsVerticalVelocity) {
  GameObject* g = GameObject::Create("body");
  g->transform()->SetPosition({0, 20, 0});
  g->AddComponent<CapsuleCollider>();
  auto* rb = g->AddComponent<Rigidbody>();
  RunFrames(1);
  rb->SetVelocity({0, 5, 0});
  for (int step = 0; step < 10; ++step) {
    float vy = rb->velocity().y;
    glm::vec3 p = rb->position();
    rb->MovePosition(p + glm::vec3(0.1f, 0, 0));
    RunFrames(1);
    EXPECT_NEAR(rb->velocity().y, vy + Physics::gravity.y * Time::fixedDeltaTime, 1e-3f) << step;
    EXPECT_NEAR(rb->position().x, p.x + 0.1f, 1e-3f) << step;
  }
}

// The obstacle rays start inside the body's own capsule and must see only what lies beyond it.
TEST_F(PhysicsUserBody, ARaySkipsTheCapsuleItStartsIn) {
  GameObject* g = GameObject::Create("body");
  g->AddComponent<CapsuleCollider>();
  Box("wall", {0, 0, 1.f}, {4, 4, 0.2f});
  RunFrames(1);
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(glm::vec3(0, -0.3f, 0), glm::vec3(0, 0, 1), hit, 2.f));
  EXPECT_EQ(hit.gameObject()->name(), "wall");
  EXPECT_NEAR(hit.distance, 0.9f, 1e-3f);
  EXPECT_FALSE(Physics::Raycast(glm::vec3(0, -0.3f, 0), glm::vec3(0, 0, -1), 2.f));
}
