/*
 * Sends the public ray, line, sphere cast and overlap queries at small scenes and checks what is
 * found, how far away and in which order. The boxes sit at whole coordinates, so an expected
 * distance is the centre minus half the size: a unit box at z 5 is met at 4.5. The tests build or
 * change objects and ask at once, without running a frame, so a query must itself take in what
 * changed before it.
 */
#include <set>

#include "PhysicsTestSupport.h"

using namespace engine;
using namespace physics_test;

namespace {
class PhysicsQuery : public testing_support::EngineFixture {};
}  // namespace

TEST_F(PhysicsQuery, RayFromInsideAColliderSkipsItAndHitsTheNextOne) {
  // The ray starts at the centre of this box, which spans z -1 to 1; the next one begins at 5 - 1
  // = 4.
  Box("around", {0, 0, 0}, {2, 2, 2});
  Box("ahead", {0, 0, 5}, {2, 2, 2});
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(glm::vec3(0, 0, 0), glm::vec3(0, 0, 1), hit));
  EXPECT_EQ(hit.gameObject()->name(), "ahead");
  EXPECT_NEAR(hit.distance, 4.f, 1e-3f);
  EXPECT_NEAR(hit.point.z, 4.f, 1e-3f);
  EXPECT_NEAR(hit.normal.z, -1.f, 1e-3f);
  // Alone, the containing box gives no hit at all, in either direction.
  GameObject::Find("ahead")->SetActive(false);
  EXPECT_FALSE(Physics::Raycast(glm::vec3(0, 0, 0), glm::vec3(0, 0, 1), hit));
  // Starting off centre, this ray crosses the middle and leaves through the face at x -1: going
  // out through a face is no hit.
  EXPECT_FALSE(Physics::Raycast(glm::vec3(0.5f, 0, 0), glm::vec3(-1, 0, 0), hit));
  EXPECT_TRUE(Physics::RaycastAll(glm::vec3(0, 0, 0), glm::vec3(0, 0, 1)).empty());
}

TEST_F(PhysicsQuery, HitCarriesColliderObjectTagLayerAndBody) {
  auto* box = Box("crate", {0, 0, 10}, {1, 1, 1}, 5);
  box->gameObject()->SetTag("explosive");
  auto* rb = box->gameObject()->AddComponent<Rigidbody>();
  rb->SetIsKinematic(true);
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(Ray({0, 0, 0}, {0, 0, 1}), hit, 100.f));
  EXPECT_EQ(hit.collider.get(), box);
  EXPECT_EQ(hit.transform(), box->transform());
  EXPECT_EQ(hit.tag(), "explosive");
  EXPECT_EQ(hit.layer(), 5);
  EXPECT_EQ(hit.rigidbody(), rb);
  EXPECT_NEAR(hit.distance, 9.5f, 1e-3f);
  // Short of the box, nothing.
  EXPECT_FALSE(Physics::Raycast(glm::vec3(0), glm::vec3(0, 0, 1), 9.f));
  // A kept hit reads as empty once its collider is gone.
  DestroyImmediate(box->gameObject());
  EXPECT_EQ(hit.gameObject(), nullptr);
  EXPECT_EQ(hit.tag(), "Untagged");
  // -1 is no real layer, so an emptied hit can't be mistaken for one on layer 0.
  EXPECT_EQ(hit.layer(), -1);
  EXPECT_FALSE(Physics::Raycast(glm::vec3(0), glm::vec3(0, 0, 1)));
}

TEST_F(PhysicsQuery, LayerMasksSelectLayersAndTheDefaultSkipsLayerTwo) {
  // Three boxes in a row along the ray, on three different layers, so the name of the first one
  // hit tells which layers the mask let through.
  Box("ignoreRaycast", {0, 0, 2}, {1, 1, 1}, 2);
  Box("snapZone", {0, 0, 4}, {1, 1, 1}, 24);
  Box("wall", {0, 0, 6}, {1, 1, 1}, 0);
  struct Case {
    std::uint32_t mask;
    const char* first;
  };
  const Case cases[] = {
      {Physics::DefaultRaycastLayers, "snapZone"},
      {Physics::AllLayers, "ignoreRaycast"},
      {~((1u << 2) | (1u << 24)), "wall"},
      {0xFEF7FFFBu, "wall"},  // all but 2, 19 and 24
      {1u << 24, "snapZone"},
      {0u, nullptr},
  };
  for (const Case& c : cases) {
    RaycastHit hit;
    bool got = Physics::Raycast(glm::vec3(0), glm::vec3(0, 0, 1), hit, Physics::kInfinity, c.mask);
    // A null name stands for an expected miss: the mask 0 selects no layer, so even three boxes in
    // line give nothing.
    if (!c.first) {
      EXPECT_FALSE(got) << std::hex << c.mask;
      continue;
    }
    ASSERT_TRUE(got) << std::hex << c.mask;
    EXPECT_EQ(hit.gameObject()->name(), c.first) << std::hex << c.mask;
  }
}

TEST_F(PhysicsQuery, TriggersAreHitByDefaultAndSkippedWhenTold) {
  Box("zone", {0, 0, 2}, {1, 1, 1}, 0, true);
  Box("wall", {0, 0, 5}, {1, 1, 1});
  auto first = [](QueryTriggerInteraction q) {
    RaycastHit hit;
    // The result isn't read: after a miss the fresh hit has no object, which becomes "none" below.
    Physics::Raycast(glm::vec3(0), glm::vec3(0, 0, 1), hit, 100.f, Physics::AllLayers, q);
    return hit.gameObject() ? hit.gameObject()->name() : std::string("none");
  };
  EXPECT_EQ(first(QueryTriggerInteraction::UseGlobal), "zone");
  EXPECT_EQ(first(QueryTriggerInteraction::Ignore), "wall");
  // The switch decides for UseGlobal; an explicit Collide still finds the trigger, for rays and
  // overlaps alike.
  Physics::queriesHitTriggers = false;
  EXPECT_EQ(first(QueryTriggerInteraction::UseGlobal), "wall");
  EXPECT_EQ(first(QueryTriggerInteraction::Collide), "zone");
  EXPECT_TRUE(Physics::OverlapSphere({0, 0, 2}, 0.1f).empty());
  EXPECT_EQ(
      Physics::OverlapSphere({0, 0, 2}, 0.1f, Physics::AllLayers, QueryTriggerInteraction::Collide)
          .size(),
      1u);
}

TEST_F(PhysicsQuery, RaycastAllGivesEveryHitNearestFirst) {
  // Made out of order, so the sorted result can't come from the order of creation.
  Box("c", {0, 0, 9}, {1, 1, 1});
  Box("a", {0, 0, 3}, {1, 1, 1});
  Box("trigger", {0, 0, 5}, {1, 1, 1}, 0, true);
  Box("b", {0, 0, 7}, {1, 1, 1});
  Box("aside", {3, 0, 5}, {1, 1, 1});
  Box("masked", {0, 0, 8}, {0.5f, 0.5f, 0.5f}, 2);
  auto hits = Physics::RaycastAll(glm::vec3(0), glm::vec3(0, 0, 1));
  std::vector<std::string> names;
  for (auto& h : hits) names.push_back(h.gameObject()->name());
  EXPECT_EQ(names, (std::vector<std::string>{"a", "trigger", "b", "c"}));
  ASSERT_EQ(hits.size(), 4u);
  EXPECT_NEAR(hits[0].distance, 2.5f, 1e-3f);
  EXPECT_NEAR(hits[3].distance, 8.5f, 1e-3f);
  // Within 6 lie the faces at 2.5 and 4.5; the face of b, at 6.5, is too far.
  EXPECT_EQ(Physics::RaycastAll(glm::vec3(0), glm::vec3(0, 0, 1), 6.f).size(), 2u);
}

TEST_F(PhysicsQuery, OverlapSphereFindsTouchingCollidersOfTheMask) {
  Box("near", {2, 0, 0}, {1, 1, 1}, 0);
  Box("nearOther", {0, 2, 0}, {1, 1, 1}, 8);
  Box("far", {10, 0, 0}, {1, 1, 1}, 0);
  auto* s = GameObject::Create("soldier");
  s->transform()->SetPosition({0, 0, -2.4f});
  // The capsule keeps its default size; the answers below need its side to reach more than 0.4 but
  // less than 1 toward the origin.
  s->AddComponent<CapsuleCollider>();
  auto names = [](const std::vector<Collider*>& cs) {
    std::set<std::string> out;
    for (Collider* c : cs) out.insert(c->name());
    return out;
  };
  EXPECT_EQ(names(Physics::OverlapSphere({0, 0, 0}, 2.f)),
            (std::set<std::string>{"near", "nearOther", "soldier"}));
  EXPECT_EQ(names(Physics::OverlapSphere({0, 0, 0}, 2.f, 1u << 8)),
            (std::set<std::string>{"nearOther"}));
  EXPECT_EQ(names(Physics::OverlapSphere({0, 0, 0}, 1.4f)), (std::set<std::string>{}));
  EXPECT_TRUE(Physics::CheckSphere({10, 0, 0}, 0.1f));
  EXPECT_FALSE(Physics::CheckSphere({10, 0, 0}, 0.1f, 1u << 8));
}

TEST_F(PhysicsQuery, CollidersFollowTheirTransformAndLeaveWhenSwitchedOff) {
  auto* box = Box("door", {0, 0, 5}, {1, 1, 1});
  auto* parent = GameObject::Create("hinge");
  box->transform()->SetParent(parent->transform());
  parent->transform()->SetPosition({10, 0, 0});
  EXPECT_FALSE(Physics::Raycast(glm::vec3(0), glm::vec3(0, 0, 1)));
  EXPECT_TRUE(Physics::Raycast(glm::vec3(10, 0, 0), glm::vec3(0, 0, 1)));
  // The scale works about the hinge: the centre goes from 5 to 20 and the depth from 1 to 4.
  parent->transform()->SetLocalScale({1, 1, 4});  // the box now spans z 18..22
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(glm::vec3(10, 0, 0), glm::vec3(0, 0, 1), hit));
  EXPECT_NEAR(hit.distance, 18.f, 1e-3f);
  box->SetEnabled(false);
  EXPECT_FALSE(Physics::Raycast(glm::vec3(10, 0, 0), glm::vec3(0, 0, 1)));
  box->SetEnabled(true);
  parent->SetActive(false);
  EXPECT_FALSE(Physics::Raycast(glm::vec3(10, 0, 0), glm::vec3(0, 0, 1)));
  parent->SetActive(true);
  box->SetCenter({0, 0, -1});  // local units, scaled: 4 nearer
  ASSERT_TRUE(Physics::Raycast(glm::vec3(10, 0, 0), glm::vec3(0, 0, 1), hit));
  // The centre is now at 20 - 4 = 16 and half the depth is 2, hence 14.
  EXPECT_NEAR(hit.distance, 14.f, 1e-3f);
}

TEST_F(PhysicsQuery, LinecastAndSphereCast) {
  Box("wall", {0, 0, 10}, {4, 4, 1});
  RaycastHit hit;
  EXPECT_FALSE(Physics::Linecast({0, 0, 0}, {0, 0, 9}));
  ASSERT_TRUE(Physics::Linecast({0, 0, 0}, {0, 0, 12}, hit));
  EXPECT_NEAR(hit.point.z, 9.5f, 1e-3f);
  // A line of no length has no direction to cast along and counts as a miss.
  EXPECT_FALSE(Physics::Linecast({0, 0, 3}, {0, 0, 3}));
  // A sphere passing beside the wall's edge is caught by its radius.
  ASSERT_TRUE(Physics::SphereCast({2.5f, 0, 0}, 1.f, {0, 0, 1}, hit, 100.f));
  // The wall's edge at x 2 is 0.5 aside of the path, so the unit sphere touches it when its centre
  // is sqrt(1 - 0.25) = 0.866 short of the face, after about 8.634.
  EXPECT_NEAR(hit.distance, 9.5f - std::sqrt(1.f - 0.25f), 2e-2f);
  EXPECT_FALSE(Physics::SphereCast({3.5f, 0, 0}, 1.f, {0, 0, 1}, hit, 100.f));
  // Already overlapping at the start: not reported.
  EXPECT_FALSE(Physics::SphereCast({0, 0, 8.8f}, 1.f, {0, 0, 1}, hit, 100.f));
}

TEST_F(PhysicsQuery, BadInputsFindNothing) {
  // A sound ray along z would meet this wall, so the misses come from the spoiled argument and not
  // from an empty world.
  Box("wall", {0, 0, 5}, {1, 1, 1});
  RaycastHit hit;
  // NaN compares false with everything, so a plain range test such as r < 0 would let it through.
  float nan = std::nanf("");
  EXPECT_FALSE(Physics::Raycast(glm::vec3(0), glm::vec3(0), hit));
  EXPECT_FALSE(Physics::Raycast(glm::vec3(0), glm::vec3(0, 0, 1), hit, -1.f));
  EXPECT_FALSE(Physics::Raycast(glm::vec3(nan), glm::vec3(0, 0, 1), hit));
  EXPECT_FALSE(Physics::Raycast(glm::vec3(0), glm::vec3(0, 0, nan), hit));
  EXPECT_TRUE(Physics::OverlapSphere(glm::vec3(nan), 1.f).empty());
  EXPECT_TRUE(Physics::OverlapSphere({0, 0, 5}, -1.f).empty());
  EXPECT_FALSE(Physics::SphereCast(glm::vec3(0), nan, {0, 0, 1}, hit));
}

TEST_F(PhysicsQuery, AFreshRuntimeStartsWithAnEmptyWorld) {
  Box("wall", {0, 0, 5}, {1, 1, 1});
  Physics::IgnoreLayerCollision(3, 4);
  Physics::gravity = {0, -30, 0};
  // Shows that the wall was there to be hit, so the miss after the reset means something.
  ASSERT_TRUE(Physics::Raycast(glm::vec3(0), glm::vec3(0, 0, 1)));
  Runtime::Reset();
  EXPECT_FALSE(Physics::Raycast(glm::vec3(0), glm::vec3(0, 0, 1)));
  EXPECT_FALSE(Physics::GetIgnoreLayerCollision(3, 4));
  EXPECT_EQ(Physics::gravity, glm::vec3(0, -9.81f, 0));
}
