/*
 * Checks how bodies move and collide when whole frames are stepped: fast motion, gravity, forces,
 * kinematic moves, contact callbacks and the layer matrix. A test places boxes and balls in an
 * empty scene, runs frames, then reads the result from transforms, velocities, ray queries or
 * logged callbacks. Changes made between frames, such as a new position or force, are checked only
 * after at least one more frame has run.
 */
#include "PhysicsTestSupport.h"

using namespace engine;
using namespace physics_test;

namespace {
class PhysicsDynamics : public testing_support::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    LoadScene("s", [](Scene&) {});
  }
  // Shared by the ContactLog components a test adds, so lines from both sides of a contact land in
  // one list in the order the callbacks ran.
  std::vector<std::string> log;
};
}  // namespace

TEST_F(PhysicsDynamics, AFastBodyDoesNotPassAThinWall) {
  // The wall spans z 9.95 to 10.05, so a ball of radius 0.05 that is stopped by it has its centre
  // near 9.9. The lower bound of 9 below also rules out a bullet that never got that far.
  Box("wall", {0, 0, 10}, {4, 4, 0.1f});
  Rigidbody* bullet = Ball("bullet", {0, 0, 0}, 0.05f);
  bullet->SetUseGravity(false);
  bullet->SetVelocity({0, 0, 900});
  ASSERT_FLOAT_EQ(Time::fixedDeltaTime, 0.02f);  // 18 units a step, far more than the wall
  RunFrames(10);
  EXPECT_LT(bullet->transform()->position().z, 10.f);
  EXPECT_GT(bullet->transform()->position().z, 9.f);
}

TEST_F(PhysicsDynamics, GravityFallsAndThePoseIsWrittenBack) {
  Rigidbody* rb = Ball("ball", {0, 10, 0}, 0.5f);
  Rigidbody* floating = Ball("floating", {5, 10, 0}, 0.5f);
  floating->SetUseGravity(false);
  // The 0.15 tolerance leaves room for stepping error: 50 steps that update velocity before
  // position fall 5.003, against 4.905 from the formula.
  RunSeconds(1.f);
  // About half of g t^2 after one second of 0.02 s steps.
  EXPECT_NEAR(rb->transform()->position().y, 10.f - 0.5f * 9.81f, 0.15f);
  EXPECT_NEAR(rb->velocity().y, -9.81f, 0.05f);
  EXPECT_FLOAT_EQ(floating->transform()->position().y, 10.f);
  // A transform moved by hand moves the body.
  rb->transform()->SetPosition({0, 100, 0});
  // Without this the ball keeps its fall speed of about 9.81 and drops some 0.2 in a single 0.02 s
  // step, far outside the 0.01 tolerance. From rest, one step of gravity moves it only about
  // 0.004.
  rb->SetVelocity(glm::vec3(0));
  RunFrames(1);
  EXPECT_NEAR(rb->transform()->position().y, 100.f, 0.01f);
}

TEST_F(PhysicsDynamics, ForceModesChangeVelocityAsDocumented) {
  struct Case {
    ForceMode mode;
    float expectedVz;  // after one step with mass 2 and a push of 10
  };
  // Mass divides Force and Impulse, while step length scales Force and Acceleration, so the four
  // results are 0.1, 0.2, 5 and 10.
  const Case cases[] = {{ForceMode::Force, 10.f / 2.f * 0.02f},
                        {ForceMode::Acceleration, 10.f * 0.02f},
                        {ForceMode::Impulse, 10.f / 2.f},
                        {ForceMode::VelocityChange, 10.f}};
  for (const Case& c : cases) {
    Rigidbody* rb = Ball("b", {0, 0, 0}, 0.5f);
    rb->SetUseGravity(false);
    rb->SetMass(2.f);
    rb->AddForce({0, 0, 10}, c.mode);
    RunFrames(1);
    EXPECT_NEAR(rb->velocity().z, c.expectedVz, 1e-4f) << static_cast<int>(c.mode);
    // The next case makes its ball at the same spot, so this one must be gone first or the two
    // would overlap.
    DestroyImmediate(rb->gameObject());
  }
}

TEST_F(PhysicsDynamics, KinematicBodiesStayPutAndMovePositionMovesThem) {
  Rigidbody* rb = Ball("k", {0, 5, 0}, 0.5f);
  rb->SetIsKinematic(true);
  RunFrames(5);
  EXPECT_FLOAT_EQ(rb->transform()->position().y, 5.f);
  rb->MovePosition({1, 5, 0});
  RunFrames(1);
  EXPECT_NEAR(rb->transform()->position().x, 1.f, 1e-5f);
  // Gravity was never turned off for this body; being kinematic is all that held it at y = 5.
  rb->SetIsKinematic(false);
  RunFrames(5);
  EXPECT_LT(rb->transform()->position().y, 5.f);
}

TEST_F(PhysicsDynamics, CollisionEnterStayExitReachBothSidesWithTheContact) {
  auto* ground = Box("ground", {0, -0.5f, 0}, {10, 1, 10});
  // The ground's top is at y = 0, so the ball starts 0.1 clear of it and has to fall into contact.
  Rigidbody* ball = Ball("ball", {0, 0.6f, 0}, 0.5f);
  ground->gameObject()->AddComponent<ContactLog>()->log = &log;
  auto* ballLog = ball->gameObject()->AddComponent<ContactLog>();
  ballLog->log = &log;
  RunFrames(20);
  ASSERT_GE(log.size(), 4u);
  EXPECT_EQ(log[0], "ground.CollisionEnter:ball");
  EXPECT_EQ(log[1], "ball.CollisionEnter:ground");
  EXPECT_EQ(std::count(log.begin(), log.end(), "ball.CollisionEnter:ground"), 1);
  EXPECT_EQ(log.back(), "ball.CollisionStay:ground");
  ASSERT_EQ(ballLog->collisions.size(), 1u);
  const Collision& c = ballLog->collisions[0];
  EXPECT_EQ(c.gameObject(), ground->gameObject());
  EXPECT_EQ(c.rigidbody.get(), nullptr);
  ASSERT_GT(c.contactCount(), 0);
  EXPECT_NEAR(c.GetContact(0).normal.y, 1.f, 1e-3f);  // from the ground toward the ball
  EXPECT_NEAR(c.GetContact(0).point.y, 0.f, 0.05f);
  EXPECT_GT(c.relativeVelocity.y, 0.f);  // the ground comes up at the falling ball
  // An index past the last contact gives an empty contact with no collider.
  EXPECT_EQ(c.GetContact(99).thisCollider.get(), nullptr);
  // The ball resting on the ground; lifting it away ends the contact.
  EXPECT_NEAR(ball->transform()->position().y, 0.5f, 0.05f);
  log.clear();
  ball->transform()->SetPosition({0, 5, 0});
  RunFrames(1);
  EXPECT_EQ(log,
            (std::vector<std::string>{"ground.CollisionExit:ball", "ball.CollisionExit:ground"}));
}

TEST_F(PhysicsDynamics, TheLayerMatrixLetsBodiesPassAndSilencesContacts) {
  Box("glass", {0, 0, 5}, {4, 4, 0.5f}, 9);
  Rigidbody* rb = Ball("grenade", {0, 0, 0}, 0.2f, 10);
  rb->gameObject()->AddComponent<ContactLog>()->log = &log;
  rb->SetUseGravity(false);
  Physics::IgnoreLayerCollision(10, 9);
  EXPECT_TRUE(Physics::GetIgnoreLayerCollision(9, 10));
  EXPECT_EQ(Physics::GetLayerCollisionMask(9), ~(1u << 10));
  // Layers run from 0 to 31, and one outside that range reports an empty mask.
  EXPECT_EQ(Physics::GetLayerCollisionMask(40), 0u);
  rb->SetVelocity({0, 0, 20});
  RunSeconds(0.5f);
  EXPECT_GT(rb->transform()->position().z, 6.f);
  EXPECT_TRUE(log.empty());
  // Queries ignore the matrix: only the mask counts.
  EXPECT_TRUE(Physics::Raycast(glm::vec3(0), glm::vec3(0, 0, 1)));
  // Back to colliding: the next wall stops it.
  Physics::IgnoreLayerCollision(10, 9, false);
  // By now the grenade, at 20 units a second for half a second, is near z = 10 and well past the
  // first pane, so restoring the pair can only bring a contact with this one.
  Box("glass2", {0, 0, 20}, {4, 4, 0.5f}, 9);
  RunSeconds(1.f);
  EXPECT_LT(rb->transform()->position().z, 20.f);
  ASSERT_FALSE(log.empty());
  EXPECT_EQ(log[0], "grenade.CollisionEnter:glass2");
}

TEST_F(PhysicsDynamics, AnExceptionInAContactHookIsContained) {
  struct Thrower : Component {
    int calls = 0;
    void OnCollisionEnter(const Collision&) override {
      // Counted before the throw, so one call in total shows that the failed enter is not repeated
      // while the ball rests on the ground.
      ++calls;
      throw std::runtime_error("boom");
    }
  };
  Box("ground", {0, -0.5f, 0}, {10, 1, 10});
  Rigidbody* ball = Ball("ball", {0, 0.6f, 0}, 0.5f);
  auto* t = ball->gameObject()->AddComponent<Thrower>();
  RunFrames(10);
  EXPECT_EQ(t->calls, 1);
  EXPECT_NEAR(ball->transform()->position().y, 0.5f, 0.05f);
}

// A kinematic body moved by the step (not by hand) must take its box along in the broadphase:
// rays and triggers find it where it went, not where it was.
TEST_F(PhysicsDynamics, AKinematicBodyMovedByMovePositionIsFoundWhereItWent) {
  Rigidbody* rb = Ball("k", {0, 0, 0}, 0.5f);
  rb->SetIsKinematic(true);
  auto* zone = Box("zone", {6, 0, 0}, {1, 1, 1}, 0, true);
  zone->gameObject()->AddComponent<ContactLog>()->log = &log;
  RunFrames(2);
  auto hitsAt = [](float x) {
    RaycastHit hit;
    return Physics::Raycast({x, 10.f, 0.f}, {0.f, -1.f, 0.f}, hit, 20.f) &&
           hit.collider->name() == "k";
  };
  // Proves the ray does find the ball at its start, which gives the final miss at x = 0 its
  // meaning.
  ASSERT_TRUE(hitsAt(0.f));
  for (int i = 1; i <= 6; ++i) {
    rb->MovePosition({static_cast<float>(i), 0, 0});
    RunFrames(1);
  }
  EXPECT_NEAR(rb->transform()->position().x, 6.f, 1e-5f);
  EXPECT_TRUE(hitsAt(6.f));
  EXPECT_FALSE(hitsAt(0.f));
  EXPECT_NE(std::find(log.begin(), log.end(), "zone.TriggerEnter:k"), log.end());
}
