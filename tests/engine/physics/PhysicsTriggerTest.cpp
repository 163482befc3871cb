#include "PhysicsTestSupport.h"

#include <functional>

#include "engine/physics/PhysicsWorld.h"

using namespace engine;
using namespace physics_test;

namespace {
class PhysicsTrigger : public testing_support::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    LoadScene("s", [](Scene&) {});
    zone = Box("zone", {0, 0, 0}, {2, 2, 2}, 0, true);
    zone->gameObject()->AddComponent<ContactLog>()->log = &log;
    player = Ball("player", {0, 0, -5}, 0.5f);
    player->SetIsKinematic(true);
    player->gameObject()->AddComponent<ContactLog>()->log = &log;
  }
  BoxCollider* zone = nullptr;
  Rigidbody* player = nullptr;
  std::vector<std::string> log;
};
}  // namespace

TEST_F(PhysicsTrigger, EnterThenStayEachStepThenExitOnBothSides) {
  RunFrames(2);
  EXPECT_TRUE(log.empty());
  player->transform()->SetPosition({0, 0, 0});
  RunFrames(1);
  EXPECT_EQ(log,
            (std::vector<std::string>{"zone.TriggerEnter:player", "player.TriggerEnter:zone"}));
  log.clear();
  RunFrames(2);
  EXPECT_EQ(log, (std::vector<std::string>{"zone.TriggerStay:player", "player.TriggerStay:zone",
                                           "zone.TriggerStay:player", "player.TriggerStay:zone"}));
  log.clear();
  player->transform()->SetPosition({0, 0, 5});
  RunFrames(2);
  EXPECT_EQ(log, (std::vector<std::string>{"zone.TriggerExit:player", "player.TriggerExit:zone"}));
}

TEST_F(PhysicsTrigger, ATriggerOnAnInactiveObjectNeverFires) {
  zone->gameObject()->SetActive(false);
  player->transform()->SetPosition({0, 0, 0});
  RunFrames(5);
  EXPECT_TRUE(log.empty());
  // Nor does a disabled collider.
  zone->SetEnabled(false);
  zone->gameObject()->SetActive(true);
  RunFrames(5);
  EXPECT_TRUE(log.empty());
  zone->SetEnabled(true);
  RunFrames(1);
  EXPECT_EQ(log.size(), 2u);
}

TEST_F(PhysicsTrigger, SwitchingOffEndsTheContactForTheSideStillActive) {
  player->transform()->SetPosition({0, 0, 0});
  RunFrames(1);
  log.clear();
  // Deactivated: only the other side hears it, at once.
  zone->gameObject()->SetActive(false);
  EXPECT_EQ(log, (std::vector<std::string>{"player.TriggerExit:zone"}));
  log.clear();
  zone->gameObject()->SetActive(true);
  RunFrames(1);
  log.clear();
  // A disabled collider on an active object: both sides hear it.
  zone->SetEnabled(false);
  EXPECT_EQ(log, (std::vector<std::string>{"zone.TriggerExit:player", "player.TriggerExit:zone"}));
  log.clear();
  zone->SetEnabled(true);
  RunFrames(1);
  log.clear();
  // Destroyed: it hears nothing more; the survivor hears the exit when it goes at the end of
  // the frame (the step before that still saw it), and nothing after.
  Destroy(player->gameObject());
  RunFrames(1);
  EXPECT_EQ(log, (std::vector<std::string>{"zone.TriggerStay:player", "zone.TriggerExit:player"}));
  log.clear();
  RunFrames(3);
  EXPECT_TRUE(log.empty());
}

TEST_F(PhysicsTrigger, TwoStaticCollidersMakeNoTriggerContact) {
  Box("crate", {0, 0, 0}, {1, 1, 1})->gameObject()->AddComponent<ContactLog>()->log = &log;
  RunFrames(3);
  EXPECT_TRUE(log.empty());
}

TEST_F(PhysicsTrigger, IgnoredLayersMakeNoTriggerContact) {
  zone->gameObject()->SetLayer(12);
  player->gameObject()->SetLayer(13);
  Physics::IgnoreLayerCollision(12, 13);
  player->transform()->SetPosition({0, 0, 0});
  RunFrames(3);
  EXPECT_TRUE(log.empty());
  Physics::IgnoreLayerCollision(12, 13, false);
  RunFrames(1);
  EXPECT_EQ(log.size(), 2u);
}

// The rescue zone counts on this: a body resting in a trigger, asleep or not, is reported every
// fixed step for as long as it stays.
TEST_F(PhysicsTrigger, ARestingBodyStaysEveryFixedStepAsleepOrNot) {
  Box("floor", {0, -0.5f, 0}, {20, 1, 20});
  Rigidbody* crate = Ball("crate", {0, 0.5f, 0}, 0.5f);
  RunSeconds(4.f, Time::fixedDeltaTime);  // settles and falls asleep
  ASSERT_TRUE(crate->IsSleeping());
  log.clear();
  const int steps = 50;
  RunFrames(steps, Time::fixedDeltaTime);
  int stays = 0;
  for (const auto& l : log) stays += l == "zone.TriggerStay:crate";
  EXPECT_EQ(stays, steps);
  EXPECT_TRUE(crate->IsSleeping());
  // Woken and still resting: the same.
  crate->WakeUp();
  log.clear();
  RunFrames(steps, Time::fixedDeltaTime);
  stays = 0;
  for (const auto& l : log) stays += l == "zone.TriggerStay:crate";
  EXPECT_EQ(stays, steps);
}

// A resting pair of a trigger and a body that is never pushed is tested again only when one of
// them changes; each kind of change below still ends the contact while their boxes overlap.
TEST_F(PhysicsTrigger, AStillPairEndsWhenEitherSideMovesOrTheZoneShrinks) {
  struct Case {
    const char* what;
    std::function<void(BoxCollider* zone, Rigidbody* player)> change;
  };
  // The ball's corner of the zone is 0.57 from its centre: no touch, boxes still overlapping.
  const std::vector<Case> cases = {
      {"zone moved",
       [](BoxCollider* z, Rigidbody*) {
         z->transform()->SetPosition({1.4f, 1.4f, 0});
       }},
      {"player moved",
       [](BoxCollider*, Rigidbody* p) {
         p->transform()->SetPosition({-1.4f, -1.4f, 0});
       }},
      {"zone shrunk",
       [](BoxCollider* z, Rigidbody*) {
         z->SetCenter({0.7f, 0.7f, 0});
         z->SetSize({0.6f, 0.6f, 2});
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    zone->transform()->SetPosition({0, 0, 0});
    zone->SetCenter({0, 0, 0});
    zone->SetSize({2, 2, 2});
    player->transform()->SetPosition({0, 0, 0});
    RunFrames(3);
    log.clear();
    c.change(zone, player);
    RunFrames(1);
    EXPECT_EQ(log,
              (std::vector<std::string>{"zone.TriggerExit:player", "player.TriggerExit:zone"}));
    log.clear();
    RunFrames(2);
    EXPECT_TRUE(log.empty());
    player->transform()->SetPosition({0, 0, -5});
    RunFrames(1);
    log.clear();
  }
}

namespace {
// Hears a trigger's enter and exit, not its stays.
class EnterExitLog : public engine::Component {
 public:
  std::vector<std::string>* log = nullptr;
  void OnTriggerEnter(engine::Collider* o) override {
    log->push_back(name() + ".Enter:" + o->name());
  }
  void OnTriggerExit(engine::Collider* o) override {
    log->push_back(name() + ".Exit:" + o->name());
  }
};
}  // namespace

// A soldier's aim zones sit on its own head all match long: a touching pair that no component
// on either side hears is not followed, and one is followed again as soon as someone listens,
// from its enter on, whether the listener is on the collider's object or on its body's.
TEST_F(PhysicsTrigger, APairNobodyHearsIsNotFollowedUntilSomeoneListens) {
  BoxCollider* aim = Box("aim", {10, 0, 0}, {2, 2, 2}, 0, true);
  GameObject* soldier = GameObject::Create("soldier");
  soldier->transform()->SetPosition({10, 0, 0});
  soldier->AddComponent<Rigidbody>()->SetIsKinematic(true);
  GameObject* head = GameObject::Create("head", soldier->transform());
  head->AddComponent<SphereCollider>()->SetRadius(0.3f);
  RunFrames(3);
  EXPECT_EQ(PhysicsWorld::Get().contactPairCount(), 0u);
  EXPECT_TRUE(log.empty());

  soldier->AddComponent<ContactLog>()->log = &log;
  RunFrames(2);
  EXPECT_EQ(PhysicsWorld::Get().contactPairCount(), 1u);
  EXPECT_EQ(log, (std::vector<std::string>{"soldier.TriggerEnter:aim", "soldier.TriggerStay:aim"}));
  log.clear();
  aim->SetEnabled(false);
  EXPECT_EQ(log, (std::vector<std::string>{"soldier.TriggerExit:aim"}));
}

// Stays go only to a side that hears them; enters and exits are untouched on both sides.
TEST_F(PhysicsTrigger, StaysGoOnlyToTheSideThatHearsThem) {
  std::vector<std::string> heard;
  BoxCollider* gate = Box("gate", {10, 0, 0}, {2, 2, 2}, 0, true);
  gate->gameObject()->AddComponent<EnterExitLog>()->log = &heard;
  Rigidbody* runner = Ball("runner", {10, 0, -5}, 0.5f);
  runner->SetIsKinematic(true);
  runner->gameObject()->AddComponent<ContactLog>()->log = &log;
  RunFrames(1);
  runner->transform()->SetPosition({10, 0, 0});
  RunFrames(4);
  runner->transform()->SetPosition({10, 0, 5});
  RunFrames(1);
  EXPECT_EQ(heard, (std::vector<std::string>{"gate.Enter:runner", "gate.Exit:runner"}));
  EXPECT_EQ(log, (std::vector<std::string>{"runner.TriggerEnter:gate", "runner.TriggerStay:gate",
                                           "runner.TriggerStay:gate", "runner.TriggerStay:gate",
                                           "runner.TriggerExit:gate"}));
}
