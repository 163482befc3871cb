/*
 * Checks ray hits on boxes, spheres and capsules at two levels, against distances and normals
 * worked by hand. The first test calls the RayShapes functions directly, with the shape at the
 * origin of its own frame and no engine running. The second builds posed and scaled objects, asks
 * Physics::Raycast, and then requires RaycastAll to put the same hit first. Both walk tables of
 * cases and hand the outcome to ExpectHit, where a distance of kNone means that the ray must miss.
 */
#include <cmath>
#include <functional>
#include <string>

#include <glm/gtc/quaternion.hpp>

#include "PhysicsTestSupport.h"
#include "engine/physics/RayShapes.h"

using namespace engine;
using namespace physics_test;

namespace {

class PhysicsRayShape : public testing_support::EngineFixture {};

constexpr float kNone = -1.f;  // expected distance of a miss
// Sine and cosine of 45 degrees, so a direction made of two of these has length one. It is const
// because std::sqrt isn't constexpr in standard C++.
const float kHalfRoot2 = std::sqrt(0.5f);

void ExpectHit(bool got, const RayShapes::Hit& hit, float distance, const glm::vec3& normal,
               const std::string& what, float tolerance = 1e-5f) {
  // Exact comparison works here because kNone is copied from the table, never computed, and no
  // real distance is negative. The hit isn't read after a miss.
  if (distance == kNone) {
    EXPECT_FALSE(got) << what;
    return;
  }
  // ASSERT returns from this helper alone, so the caller's loop still goes on to its next case.
  ASSERT_TRUE(got) << what;
  EXPECT_NEAR(hit.distance, distance, tolerance) << what;
  EXPECT_NEAR(hit.normal.x, normal.x, tolerance) << what;
  EXPECT_NEAR(hit.normal.y, normal.y, tolerance) << what;
  EXPECT_NEAR(hit.normal.z, normal.z, tolerance) << what;
}

}  // namespace

// The primitives in their own frames, against answers worked by hand.
TEST(RayShapes, PrimitivesGiveTheEntryPointAndTheOutwardNormal) {
  // Half sizes: the box spans x -1 to 1, y -0.5 to 0.5 and z -2 to 2, so a ray from z -10 enters
  // after 8.
  const glm::vec3 half(1.f, 0.5f, 2.f);
  struct BoxCase {
    const char* what;
    glm::vec3 origin, dir;
    float maxDistance, distance;
    glm::vec3 normal;
  };
  // The limits are inclusive: a ray at y 0.5 runs in the top face and hits while 0.51 misses, and
  // a maximum of 8 reaches the face at 8 while 7.99 doesn't. The diagonal ray drops 3, from y 3.5
  // to 0.5, at 0.7071 per unit, so it travels 4.243 and lands at z 1, still on the box.
  const BoxCase boxes[] = {
      {"front face", {0, 0, -10}, {0, 0, 1}, 100, 8, {0, 0, -1}},
      {"from +x", {5, 0.2f, 0}, {-1, 0, 0}, 100, 4, {1, 0, 0}},
      {"running along the top face", {0, 0.5f, -10}, {0, 0, 1}, 100, 8, {0, 0, -1}},
      {"just above the top face", {0, 0.51f, -10}, {0, 0, 1}, 100, kNone, {}},
      {"parallel, beside it", {3, 0, -10}, {0, 0, 1}, 100, kNone, {}},
      {"diagonal onto the top face",
       {0, 3.5f, -2},
       {0, -kHalfRoot2, kHalfRoot2},
       100,
       3.f / kHalfRoot2,
       {0, 1, 0}},
      {"behind the start", {0, 0, 10}, {0, 0, 1}, 100, kNone, {}},
      {"starting inside", {0, 0, 0}, {0, 0, 1}, 100, kNone, {}},
      {"short of it", {0, 0, -10}, {0, 0, 1}, 7.99f, kNone, {}},
      {"just reaching it", {0, 0, -10}, {0, 0, 1}, 8.f, 8, {0, 0, -1}},
  };
  for (const BoxCase& c : boxes) {
    RayShapes::Hit hit;
    // The order in which the arguments are evaluated doesn't matter: hit is passed by reference
    // and read inside ExpectHit, after the shape function has filled it.
    ExpectHit(RayShapes::Box(c.origin, c.dir, half, c.maxDistance, hit), hit, c.distance, c.normal,
              std::string("box: ") + c.what);
  }

  struct SphereCase {
    const char* what;
    glm::vec3 origin, dir;
    float maxDistance, distance;
    glm::vec3 normal;
  };
  // Off centre by 0.6, the unit sphere's surface is sqrt(1 - 0.36) = 0.8 before the middle, so the
  // distance is 5 - 0.8 = 4.2. With radius 1 the normal equals the point hit. A ray that just
  // touches, at x 1, counts as a hit.
  const SphereCase spheres[] = {
      {"head on", {0, 0, -5}, {0, 0, 1}, 100, 4, {0, 0, -1}},
      {"off centre", {0.6f, 0, -5}, {0, 0, 1}, 100, 4.2f, {0.6f, 0, -0.8f}},
      {"grazing", {1, 0, -5}, {0, 0, 1}, 100, 5, {1, 0, 0}},
      {"just past the edge", {1.01f, 0, -5}, {0, 0, 1}, 100, kNone, {}},
      {"behind the start", {0, 0, 5}, {0, 0, 1}, 100, kNone, {}},
      {"starting inside", {0, 0.5f, 0}, {0, 1, 0}, 100, kNone, {}},
      {"beyond the distance", {0, 0, -5}, {0, 0, 1}, 3.9f, kNone, {}},
  };
  for (const SphereCase& c : spheres) {
    RayShapes::Hit hit;
    ExpectHit(RayShapes::Sphere(c.origin, c.dir, 1.f, c.maxDistance, hit), hit, c.distance,
              c.normal, std::string("sphere: ") + c.what);
  }

  // Radius 0.5, caps' centres 1 either side of the middle along the axis.
  struct CapsuleCase {
    const char* what;
    int axis;
    glm::vec3 origin, dir;
    float distance;
    glm::vec3 normal;
  };
  // The caps reach 1 + 0.5 = 1.5 from the middle, so 1.51 misses. At 1.3 the ray is 0.3 beyond the
  // cap's centre: the surface is sqrt(0.25 - 0.09) = 0.4 before it, the distance 4.6, and the
  // normal (0.3, -0.4) / 0.5 = (0.6, -0.8).
  const CapsuleCase capsules[] = {
      {"y: the side", 1, {0, 0.7f, -5}, {0, 0, 1}, 4.5f, {0, 0, -1}},
      {"y: the top cap", 1, {0, 1.3f, -5}, {0, 0, 1}, 4.6f, {0, 0.6f, -0.8f}},
      {"y: down the axis onto the cap", 1, {0, 5, 0}, {0, -1, 0}, 3.5f, {0, 1, 0}},
      {"y: past the top", 1, {0, 1.51f, -5}, {0, 0, 1}, kNone, {}},
      {"x: the side", 0, {0.7f, 0, -5}, {0, 0, 1}, 4.5f, {0, 0, -1}},
      {"x: the end cap", 0, {1.3f, 0, -5}, {0, 0, 1}, 4.6f, {0.6f, 0, -0.8f}},
      {"x: from below, the side", 0, {-0.4f, -5, 0}, {0, 1, 0}, 4.5f, {0, -1, 0}},
      {"z: the near cap head on", 2, {0, 0, -5}, {0, 0, 1}, 3.5f, {0, 0, -1}},
      {"z: the side from +x", 2, {5, 0, 0.9f}, {-1, 0, 0}, 4.5f, {1, 0, 0}},
      {"z: grazing the side", 2, {0.5f, -5, 0}, {0, 1, 0}, 5, {1, 0, 0}},
      {"starting in the cap", 1, {0, 1.2f, 0}, {0, 1, 0}, kNone, {}},
      {"starting in the middle", 2, {0, 0, 0}, {1, 0, 0}, kNone, {}},
      {"behind the start", 1, {0, 0, 5}, {0, 0, 1}, kNone, {}},
  };
  for (const CapsuleCase& c : capsules) {
    RayShapes::Hit hit;
    ExpectHit(RayShapes::Capsule(c.origin, c.dir, 0.5f, 1.f, c.axis, 100.f, hit), hit, c.distance,
              c.normal, std::string("capsule ") + c.what);
  }
}

// The world's colliders as their objects pose and scale them, through the public queries.
TEST_F(PhysicsRayShape, RaysMeetCollidersAsTheirTransformsPoseAndScaleThem) {
  // This turn takes local +z to world +x and local +x to world -z.
  const glm::quat quarterY = glm::angleAxis(glm::radians(90.f), glm::vec3(0, 1, 0));
  const glm::quat eighthY = glm::angleAxis(glm::radians(45.f), glm::vec3(0, 1, 0));
  auto capsule = [](int axis, const glm::vec3& at) {
    auto* g = GameObject::Create("capsule");
    g->transform()->SetPosition(at);
    auto* c = g->AddComponent<CapsuleCollider>();
    c->SetRadius(0.5f);
    // The height includes the caps: 3 / 2 - 0.5 puts their centres 1 from the middle, the same
    // capsule as in the primitives' table.
    c->SetHeight(3.f);
    c->SetDirection(axis);
    return g;
  };
  struct Case {
    const char* what;
    std::function<void(const glm::vec3& at)> build;  // puts its colliders around `at`
    glm::vec3 origin, dir;                           // from `at` - (0, 0, 10)
    float maxDistance;
    QueryTriggerInteraction q;
    std::uint32_t mask;
    float distance;
    glm::vec3 normal;
  };
  const auto use = QueryTriggerInteraction::UseGlobal;
  const std::uint32_t mask = Physics::DefaultRaycastLayers;
  const Case cases[] = {
      {"box scaled along x, turned a quarter about y: x now spans z",
       [&](const glm::vec3& at) {
         Transform* t = Box("box", at, {1, 1, 1})->transform();
         // The side along x is now 2 long and ends up along z, so the near face is at 10 - 1 = 9.
         t->SetLocalScale({2, 1, 1});
         t->SetRotation(quarterY);
       },
       {0, 0, 0},
       {0, 0, 1},
       100,
       use,
       mask,
       9,
       {0, 0, -1}},
      {"the same box from the side: half as deep",
       [&](const glm::vec3& at) {
         Transform* t = Box("box", at, {1, 1, 1})->transform();
         t->SetLocalScale({2, 1, 1});
         t->SetRotation(quarterY);
       },
       {-10, 0, 10},
       {1, 0, 0},
       100,
       use,
       mask,
       9.5f,
       {-1, 0, 0}},
      {"box turned an eighth: the slanted face",
       [&](const glm::vec3& at) {
         // The near edge points at the ray's side and stands 0.7071 before the centre; 0.2 to the
         // right of it the face has receded by 0.2, which gives 10 - 0.7071 + 0.2 = 9.493.
         Box("box", at, {1, 1, 1})->transform()->SetRotation(eighthY);
       },
       {0.2f, 0, 0},
       {0, 0, 1},
       100,
       use,
       mask,
       10.f - kHalfRoot2 + 0.2f,
       {kHalfRoot2, 0, -kHalfRoot2}},
      {"box with its centre moved, turned a quarter: the centre turns too",
       [&](const glm::vec3& at) {
         // The centre ends up at world (2, 0, 10), so the ray at x 2 finds the box there; without
         // turning the centre it would miss.
         auto* b = Box("box", at, {1, 1, 1});
         b->SetCenter({0, 0, 2});  // local +z is world +x after the turn
         b->transform()->SetRotation(quarterY);
       },
       {2, 0, 0},
       {0, 0, 1},
       100,
       use,
       mask,
       9.5f,
       {0, 0, -1}},
      {"sphere: radius scaled by the largest axis",
       [&](const glm::vec3& at) {
         auto* g = GameObject::Create("sphere");
         g->transform()->SetPosition(at);
         // A sphere stays round under an uneven scale: the 3 along y gives radius 1.5 in every
         // direction. Using the z scale would give 9 instead of 8.5.
         g->transform()->SetLocalScale({1, 3, 2});
         g->AddComponent<SphereCollider>()->SetRadius(0.5f);
       },
       {0, 0, 0},
       {0, 0, 1},
       100,
       use,
       mask,
       8.5f,
       {0, 0, -1}},
      {"sphere: a ray just inside its scaled radius",
       [&](const glm::vec3& at) {
         auto* g = GameObject::Create("sphere");
         g->transform()->SetPosition(at);
         // At x 1.49, where the scale along x is just 1, the radius of 1.5 still holds: sqrt(2.25
         // - 2.2201) = 0.172916, so the distance is 10 - 0.172916 = 9.827084 and the normal's x is
         // 1.49 / 1.5.
         g->transform()->SetLocalScale({1, 3, 2});
         g->AddComponent<SphereCollider>()->SetRadius(0.5f);
       },
       {1.49f, 0, 0},
       {0, 0, 1},
       100,
       use,
       mask,
       9.827084f,
       {0.993333f, 0, -0.115277f}},
      {"sphere: a ray just outside it",
       [&](const glm::vec3& at) {
         auto* g = GameObject::Create("sphere");
         g->transform()->SetPosition(at);
         g->transform()->SetLocalScale({1, 3, 2});
         g->AddComponent<SphereCollider>()->SetRadius(0.5f);
       },
       {1.51f, 0, 0},
       {0, 0, 1},
       100,
       use,
       mask,
       kNone,
       {}},
      {"sphere on a body, off its centre",
       [&](const glm::vec3& at) {
         Rigidbody* rb = Ball("ball", at, 0.5f);
         rb->SetIsKinematic(true);
         // The sphere's centre is now 1 before the body's origin, at z 9, and its surface at 8.5.
         rb->gameObject()->GetComponent<SphereCollider>()->SetCenter({0, 0, -1});
       },
       {0, 0, 0},
       {0, 0, 1},
       100,
       use,
       mask,
       8.5f,
       {0, 0, -1}},
      {"capsule along x: its end cap",
       [&](const glm::vec3& at) { capsule(0, at); },
       {1.3f, 0, 0},
       {0, 0, 1},
       100,
       use,
       mask,
       9.6f,
       {0.6f, 0, -0.8f}},
      {"capsule along y: the same ray passes beside it",
       [&](const glm::vec3& at) { capsule(1, at); },
       {1.3f, 0, 0},
       {0, 0, 1},
       100,
       use,
       mask,
       kNone,
       {}},
      {"capsule along y: its top cap",
       [&](const glm::vec3& at) { capsule(1, at); },
       {0, 1.3f, 0},
       {0, 0, 1},
       100,
       use,
       mask,
       9.6f,
       {0, 0.6f, -0.8f}},
      {"capsule along z: its near cap",
       [&](const glm::vec3& at) { capsule(2, at); },
       {0, 0, 0},
       {0, 0, 1},
       100,
       use,
       mask,
       8.5f,
       {0, 0, -1}},
      {"capsule on a body, turned a quarter about y: along z becomes along x",
       [&](const glm::vec3& at) {
         auto* g = capsule(2, at);
         g->AddComponent<Rigidbody>()->SetIsKinematic(true);
         // Once turned, the ray meets the side at 10 - 0.5 = 9.5; if the turn were lost it would
         // meet the cap at 8.5.
         g->transform()->SetRotation(quarterY);
       },
       {0, 0, 0},
       {0, 0, 1},
       100,
       use,
       mask,
       9.5f,
       {0, 0, -1}},
      {"starting inside a capsule: the box beyond it",
       [&](const glm::vec3& at) {
         // Centred on the ray's start, so the ray begins inside it and must pass on to the box.
         capsule(2, at - glm::vec3(0, 0, 10));
         Box("box", at, {1, 1, 1});
       },
       {0, 0, 0},
       {0, 0, 1},
       100,
       use,
       mask,
       9.5f,
       {0, 0, -1}},
      {"behind the start",
       [&](const glm::vec3& at) {
         Box("box", at - glm::vec3(0, 0, 20), {1, 1, 1});
       },
       {0, 0, 0},
       {0, 0, 1},
       100,
       use,
       mask,
       kNone,
       {}},
      {"beyond the distance",
       [&](const glm::vec3& at) {
         Box("box", at, {1, 1, 1});
       },
       {0, 0, 0},
       {0, 0, 1},
       9.4f,
       use,
       mask,
       kNone,
       {}},
      {"reaching the face only at its very end",
       [&](const glm::vec3& at) {
         // The limit equals the distance of the face, 9.5, and the world query calls that a miss,
         // whereas RayShapes::Box accepts a face exactly at its limit.
         Box("box", at, {1, 1, 1});
       },
       {0, 0, 0},
       {0, 0, 1},
       9.5f,
       use,
       mask,
       kNone,
       {}},
      {"within the distance",
       [&](const glm::vec3& at) {
         Box("box", at, {1, 1, 1});
       },
       {0, 0, 0},
       {0, 0, 1},
       9.6f,
       use,
       mask,
       9.5f,
       {0, 0, -1}},
      {"a trigger in front is hit",
       [&](const glm::vec3& at) {
         Box("zone", at - glm::vec3(0, 0, 5), {1, 1, 1}, 0, true);
         Box("box", at, {1, 1, 1});
       },
       {0, 0, 0},
       {0, 0, 1},
       100,
       use,
       mask,
       4.5f,
       {0, 0, -1}},
      {"a trigger in front is passed when told",
       [&](const glm::vec3& at) {
         Box("zone", at - glm::vec3(0, 0, 5), {1, 1, 1}, 0, true);
         Box("box", at, {1, 1, 1});
       },
       {0, 0, 0},
       {0, 0, 1},
       100,
       QueryTriggerInteraction::Ignore,
       mask,
       9.5f,
       {0, 0, -1}},
      {"a layer outside the mask is passed",
       [&](const glm::vec3& at) {
         // Layer 2 is left out of the default mask, so this nearer box, met at 4.5, is passed.
         Box("near", at - glm::vec3(0, 0, 5), {1, 1, 1}, 2);
         Box("box", at, {1, 1, 1});
       },
       {0, 0, 0},
       {0, 0, 1},
       100,
       use,
       mask,
       9.5f,
       {0, 0, -1}},
  };
  for (const Case& c : cases) {
    // Each case in a world of its own.
    Runtime::Reset();
    const glm::vec3 at(0, 0, 10);
    c.build(at);
    // The offset cancels for this `at`, but keeps the cases' origins right if `at` is moved.
    const glm::vec3 origin = at - glm::vec3(0, 0, 10) + c.origin;
    RaycastHit hit;
    bool got = Physics::Raycast(origin, c.dir, hit, c.maxDistance, c.mask, c.q);
    // Repacked so that the public hit goes through the same checks as the primitives.
    RayShapes::Hit shape{hit.distance, hit.normal};
    // The tolerance is ten times wider than for the primitives, as these distances near 10 also go
    // through poses and scales in float.
    ExpectHit(got, shape, c.distance, c.normal, c.what, 1e-4f);
    // Without a hit there is no point to compare; a wrong miss has already been reported by
    // ExpectHit.
    if (!got || c.distance == kNone) continue;
    // Built from the expected distance, not the one returned, so the point is checked on its own.
    glm::vec3 point = origin + c.dir * c.distance;
    EXPECT_NEAR(glm::distance(hit.point, point), 0.f, 1e-4f) << c.what;
    // Every hit along the same ray agrees with the nearest.
    auto all = Physics::RaycastAll(origin, c.dir, c.maxDistance, c.mask, c.q);
    ASSERT_FALSE(all.empty()) << c.what;
    EXPECT_EQ(all[0].collider.get(), hit.collider.get()) << c.what;
    // Equal without a tolerance: both queries must arrive at the very same number.
    EXPECT_EQ(all[0].distance, hit.distance) << c.what;
  }
}
