#include "PhysicsTestSupport.h"

#include <functional>

#include "engine/physics/PhysicsWorld.h"

// Who hears a contact, and a collider's body, are kept between steps rather than looked up per
// pair; each test below changes one thing those kept answers depend on and checks the contacts
// follow at once.

using namespace engine;
using namespace physics_test;

namespace {
// Runs a call in its Update, inside the frame's pass (so what it frees stays in memory till the
// pass ends).
class Poke : public Component {
 public:
  std::function<void()> call;
  void Update() override {
    if (call) call();
    call = nullptr;
  }
};

class PhysicsListener : public testing_support::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    LoadScene("s", [](Scene&) {});
    zone = Box("zone", {0, 0, 0}, {2, 2, 2}, 0, true);
    soldier = GameObject::Create("soldier");
    body = soldier->AddComponent<Rigidbody>();
    body->SetIsKinematic(true);
    head = GameObject::Create("head", soldier->transform());
    headCollider = head->AddComponent<SphereCollider>();
    headCollider->SetRadius(0.3f);
  }
  ContactLog* Listen(GameObject* g) {
    auto* l = g->AddComponent<ContactLog>();
    l->log = &log;
    return l;
  }
  std::size_t Pairs() const { return PhysicsWorld::Get().contactPairCount(); }

  BoxCollider* zone = nullptr;
  GameObject* soldier = nullptr;
  Rigidbody* body = nullptr;
  GameObject* head = nullptr;
  SphereCollider* headCollider = nullptr;
  std::vector<std::string> log;
};
}  // namespace

// A listener that is destroyed stops hearing at once (the pair is no longer followed), and one
// added later hears its own enter, whichever side it is on.
TEST_F(PhysicsListener, ListenersComingAndGoingAreHeardFromTheNextStep) {
  struct Case {
    const char* side;
    GameObject* object;
  };
  const Case cases[] = {{"zone", zone->gameObject()}, {"head", head}, {"soldier", soldier}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.side);
    GameObject* g = c.object;
    RunFrames(2);
    EXPECT_EQ(Pairs(), 0u);
    ContactLog* first = Listen(g);
    RunFrames(1);
    EXPECT_EQ(Pairs(), 1u);
    ASSERT_EQ(log.size(), 1u);
    EXPECT_NE(log[0].find("TriggerEnter"), std::string::npos) << log[0];
    log.clear();

    // Marked in the middle of a frame: the steps before the frame's end already pass it by.
    Destroy(first);
    PhysicsWorld::Get().Step(0.02f);
    EXPECT_EQ(Pairs(), 0u);
    RunFrames(3);
    EXPECT_EQ(Pairs(), 0u);
    EXPECT_TRUE(log.empty());

    ContactLog* second = Listen(g);
    RunFrames(1);
    ASSERT_EQ(log.size(), 1u);
    EXPECT_NE(log[0].find("TriggerEnter"), std::string::npos) << log[0];
    log.clear();
    DestroyImmediate(second);
    RunFrames(1);
    EXPECT_EQ(Pairs(), 0u);
    EXPECT_TRUE(log.empty());
  }
}

// A listener's object switched off hears nothing, even its own pair's exit; switched on again
// it hears a new enter.
TEST_F(PhysicsListener, AListenerSwitchedOffAndOnHearsANewEnter) {
  Listen(soldier);
  RunFrames(1);
  EXPECT_EQ(log, (std::vector<std::string>{"soldier.TriggerEnter:zone"}));
  log.clear();
  soldier->SetActive(false);
  RunFrames(2);
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(Pairs(), 0u);
  soldier->SetActive(true);
  RunFrames(1);
  EXPECT_EQ(log, (std::vector<std::string>{"soldier.TriggerEnter:zone"}));
}

// A trigger pair needs a body: one added to a parent after the collider was looked at makes the
// pair, and losing it (destroyed, or the collider moved out from under it) ends it.
TEST_F(PhysicsListener, ABodyMadeOrLostAboveTheColliderChangesItsPairs) {
  GameObject* bare = GameObject::Create("bare");
  GameObject* hand = GameObject::Create("hand", bare->transform());
  auto* handCollider = hand->AddComponent<SphereCollider>();
  handCollider->SetRadius(0.3f);
  Listen(zone->gameObject());
  DestroyImmediate(body);
  RunFrames(2);
  EXPECT_EQ(headCollider->attachedRigidbody(), nullptr);
  EXPECT_TRUE(log.empty());

  // Made above.
  Rigidbody* later = bare->AddComponent<Rigidbody>();
  later->SetIsKinematic(true);
  RunFrames(1);
  EXPECT_EQ(handCollider->attachedRigidbody(), later);
  EXPECT_EQ(log, (std::vector<std::string>{"zone.TriggerEnter:hand"}));
  log.clear();

  // Moved out from under it, then back.
  hand->transform()->SetParent(nullptr);
  EXPECT_EQ(handCollider->attachedRigidbody(), nullptr);
  RunFrames(1);
  EXPECT_EQ(log, (std::vector<std::string>{"zone.TriggerExit:hand"}));
  log.clear();
  hand->transform()->SetParent(bare->transform());
  EXPECT_EQ(handCollider->attachedRigidbody(), later);
  RunFrames(1);
  EXPECT_EQ(log, (std::vector<std::string>{"zone.TriggerEnter:hand"}));
  log.clear();

  // Destroyed.
  Destroy(later);
  RunFrames(2);
  EXPECT_EQ(handCollider->attachedRigidbody(), nullptr);
  EXPECT_EQ(log, (std::vector<std::string>{"zone.TriggerStay:hand", "zone.TriggerExit:hand"}));
}

// A body torn down in a frame's pass stays in memory till the pass ends; the collider under it
// must already find the next body up (or none), and never the freed one afterwards.
TEST_F(PhysicsListener, ABodyFreedMidFrameIsPassedByAtOnce) {
  GameObject* squad = GameObject::Create("squad");
  soldier->transform()->SetParent(squad->transform());
  Rigidbody* outer = squad->AddComponent<Rigidbody>();
  outer->SetIsKinematic(true);
  EXPECT_EQ(headCollider->attachedRigidbody(), body);
  Rigidbody* during = body;
  auto* poke = GameObject::Create("poke")->AddComponent<Poke>();
  poke->call = [&] {
    DestroyImmediate(body);
    during = headCollider->attachedRigidbody();
  };
  RunFrames(1);
  EXPECT_EQ(during, outer);
  EXPECT_EQ(headCollider->attachedRigidbody(), outer);
}

// A collider moved from one body to another is heard by the new body's object, not the old's.
TEST_F(PhysicsListener, AColliderMovedToAnotherBodyIsHeardThere) {
  GameObject* other = GameObject::Create("other");
  other->AddComponent<Rigidbody>()->SetIsKinematic(true);
  std::vector<std::string> otherLog;
  other->AddComponent<ContactLog>()->log = &otherLog;
  Listen(soldier);
  RunFrames(1);
  EXPECT_EQ(log, (std::vector<std::string>{"soldier.TriggerEnter:zone"}));
  log.clear();
  head->transform()->SetParent(other->transform());
  EXPECT_EQ(headCollider->attachedRigidbody(), other->GetComponent<Rigidbody>());
  RunFrames(2);
  EXPECT_TRUE(log.empty());
  ASSERT_FALSE(otherLog.empty());
  EXPECT_EQ(otherLog.back(), "other.TriggerStay:zone");
}

// A pair that makes no event is not looked at again until something could make it one: a
// collider on a kinematic body resting against a wall is such a pair until the body turns
// dynamic (the collider's own object is not rebuilt for that) or the collider turns trigger.
TEST_F(PhysicsListener, APairThatMadeNoEventIsFoundOnceItWould) {
  struct Case {
    const char* change;
    std::function<void(Rigidbody*, SphereCollider*)> make;
    const char* heard;
  };
  const Case cases[] = {
      {"body turns dynamic", [](Rigidbody* rb, SphereCollider*) { rb->SetIsKinematic(false); },
       "wall.CollisionEnter:hand"},
      {"collider turns trigger", [](Rigidbody*, SphereCollider* c) { c->SetIsTrigger(true); },
       "wall.TriggerEnter:hand"},
  };
  float x = 20.f;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.change);
    log.clear();
    BoxCollider* wall = Box("wall", {x, 0, 0}, {2, 2, 2});
    Listen(wall->gameObject());
    GameObject* holder = GameObject::Create("holder");
    holder->transform()->SetPosition({x, 0, 0});
    auto* rb = holder->AddComponent<Rigidbody>();
    rb->SetIsKinematic(true);
    rb->SetUseGravity(false);
    GameObject* hand = GameObject::Create("hand", holder->transform());
    hand->transform()->SetLocalPosition({0.9f, 0, 0});
    auto* handCollider = hand->AddComponent<SphereCollider>();
    handCollider->SetRadius(0.3f);
    RunFrames(3);
    EXPECT_TRUE(log.empty());
    c.make(rb, handCollider);
    RunFrames(1);
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log.front(), c.heard);
    DestroyImmediate(holder);
    DestroyImmediate(wall->gameObject());
    x += 10.f;
  }
}
