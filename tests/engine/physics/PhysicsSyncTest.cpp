#include <btBulletDynamicsCommon.h>

#include "PhysicsTestSupport.h"

using namespace engine;
using physics_test::Box;

// The world re-syncs only what moved; these pin that every way of moving reaches it.
namespace {
using PhysicsSync = testing_support::EngineFixture;

bool HitsAt(float x, std::uint32_t mask = Physics::DefaultRaycastLayers) {
  RaycastHit hit;
  return Physics::Raycast({x, 10.f, 0.f}, {0.f, -1.f, 0.f}, hit, 20.f, mask);
}
}  // namespace

TEST_F(PhysicsSync, MovesOfParentsReparentingAndLayersReachTheWorld) {
  LoadScene("s", [](Scene&) {});
  auto* grand = GameObject::Create("grand");
  auto* parent = GameObject::Create("parent", grand->transform());
  BoxCollider* box = Box("box", {0.f, 0.f, 0.f}, {1.f, 1.f, 1.f});
  box->transform()->SetParent(parent->transform());
  EXPECT_TRUE(HitsAt(0.f));
  grand->transform()->SetPosition({5.f, 0.f, 0.f});
  EXPECT_TRUE(HitsAt(5.f));
  EXPECT_FALSE(HitsAt(0.f));
  parent->transform()->SetLocalPosition({3.f, 0.f, 0.f});
  EXPECT_TRUE(HitsAt(8.f));

  // Out from under the moving parent: its moves no longer carry the box.
  box->transform()->SetParent(nullptr);
  grand->transform()->SetPosition({-20.f, 0.f, 0.f});
  EXPECT_TRUE(HitsAt(8.f));
  // Under another one: its moves do.
  auto* other = GameObject::Create("other");
  box->transform()->SetParent(other->transform());
  other->transform()->SetPosition({2.f, 0.f, 0.f});
  EXPECT_TRUE(HitsAt(10.f));
  EXPECT_FALSE(HitsAt(8.f));

  box->gameObject()->SetLayer(9);
  EXPECT_FALSE(HitsAt(10.f, 1u << 0));
  EXPECT_TRUE(HitsAt(10.f, 1u << 9));

  // Disabled and enabled again where it was moved meanwhile.
  box->SetEnabled(false);
  other->transform()->SetPosition({30.f, 0.f, 0.f});
  EXPECT_FALSE(HitsAt(38.f, ~0u));
  box->SetEnabled(true);
  EXPECT_TRUE(HitsAt(38.f, ~0u));
  DestroyImmediate(other);
  EXPECT_FALSE(HitsAt(38.f, ~0u));
}

TEST_F(PhysicsSync, ChangingKinematicOrGravityKeepsTheSameBody) {
  LoadScene("s", [](Scene&) { Box("floor", {0.f, -0.5f, 0.f}, {20.f, 1.f, 20.f}); });
  Rigidbody* ball = physics_test::Ball("ball", {0.f, 5.f, 0.f}, 0.25f);
  ball->SetIsKinematic(true);
  ball->SetUseGravity(false);
  RunFrames(1);
  const btRigidBody* body = ball->body();
  ASSERT_NE(body, nullptr);
  const btCollisionShape* shape = body->getCollisionShape();
  RunSeconds(0.5f);
  EXPECT_FLOAT_EQ(ball->transform()->position().y, 5.f) << "kinematic: it holds";
  ball->SetIsKinematic(false);
  RunSeconds(0.5f);
  EXPECT_NEAR(ball->transform()->position().y, 5.f, 0.05f) << "no gravity: it floats";
  ball->SetUseGravity(true);
  RunSeconds(2.f);
  EXPECT_NEAR(ball->transform()->position().y, 0.25f, 0.05f) << "it fell onto the floor";
  EXPECT_EQ(ball->body(), body);
  ball->SetIsKinematic(true);
  ball->transform()->SetPosition({0.f, 3.f, 0.f});
  RunSeconds(0.5f);
  EXPECT_FLOAT_EQ(ball->transform()->position().y, 3.f);
  EXPECT_EQ(ball->body(), body);
  EXPECT_EQ(ball->body()->getCollisionShape(), shape) << "nothing was rebuilt";
}

// A pooled object switched off and on again (a bullet) comes back with its Bullet body; a size
// changed while it was away still applies.
TEST_F(PhysicsSync, AnObjectEnabledAgainKeepsItsBody) {
  LoadScene("s", [](Scene&) {});
  Rigidbody* ball = physics_test::Ball("ball", {0.f, 0.f, 0.f}, 0.5f);
  ball->SetUseGravity(false);
  RunFrames(1);
  const btRigidBody* body = ball->body();
  ball->gameObject()->SetActive(false);
  EXPECT_EQ(ball->body(), nullptr);
  EXPECT_FALSE(HitsAt(0.f));
  ball->transform()->SetPosition({4.f, 0.f, 0.f});
  ball->SetVelocity({1.f, 0.f, 0.f});
  ball->gameObject()->SetActive(true);
  EXPECT_EQ(ball->body(), body);
  EXPECT_TRUE(HitsAt(4.f));
  RunSeconds(1.f);
  EXPECT_NEAR(ball->transform()->position().x, 5.f, 0.05f) << "the velocity set while away";

  auto* sphere = ball->GetComponent<SphereCollider>();
  ball->gameObject()->SetActive(false);
  sphere->SetRadius(2.f);
  ball->gameObject()->SetActive(true);
  EXPECT_TRUE(HitsAt(ball->transform()->position().x + 1.8f));
  ball->gameObject()->SetActive(false);
  DestroyImmediate(ball->gameObject());
  RunFrames(1);
}

// A kinematic body's velocities are worked out from its poses once and reused while the poses
// stay: a turn by hand, or a move to a pose it had before, must give Bullet's own figures again.
TEST_F(PhysicsSync, KinematicVelocitiesFollowEveryPose) {
  LoadScene("s", [](Scene&) { Box("floor", {0.f, -0.5f, 0.f}, {20.f, 1.f, 20.f}); });
  Rigidbody* ball = physics_test::Ball("ball", {0.f, 3.f, 0.f}, 0.25f);
  ball->SetIsKinematic(true);
  RunFrames(1);
  const btRigidBody* body = ball->body();
  ASSERT_NE(body, nullptr);
  const glm::vec3 turns[] = {{0.f, 0.f, 0.f},    {10.f, 20.f, 30.f},  {33.f, 47.f, 61.f},
                             {10.f, 20.f, 30.f}, {-80.f, 5.f, 170.f}, {0.f, 0.f, 0.f}};
  btSphereShape shape(0.25f);
  btRigidBody reference(0.f, nullptr, &shape);
  int turned = 0;
  for (const glm::vec3& e : turns) {
    ball->transform()->SetEulerAngles(e);
    // Every other turn it stays where it was.
    ball->transform()->SetPosition({0.f, 3.f + 0.5f * static_cast<float>(turned++ / 2), 0.f});
    for (int step = 0; step < 3; ++step) {
      RunFrames(1);
      // What Bullet works out for a body standing at its pose for a step.
      reference.setWorldTransform(body->getWorldTransform());
      reference.setInterpolationWorldTransform(body->getWorldTransform());
      reference.saveKinematicState(Time::fixedDeltaTime);
      const btVector3 linear = reference.getLinearVelocity();
      const btVector3 angular = reference.getAngularVelocity();
      EXPECT_EQ(body->getLinearVelocity(), linear) << e.x << "," << e.y << "," << e.z;
      EXPECT_EQ(body->getAngularVelocity(), angular) << e.x << "," << e.y << "," << e.z;
      EXPECT_EQ(body->getInterpolationAngularVelocity(), angular);
      EXPECT_EQ(body->getInterpolationWorldTransform(), body->getWorldTransform());
    }
  }
}
