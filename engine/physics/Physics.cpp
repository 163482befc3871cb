/*
 * Answers ray, sphere-sweep and overlap queries against the Bullet world and holds the settings
 * they share with it. A query first checks its arguments, then calls Ready to fetch the world with
 * current transforms, and passes Bullet a callback whose Filter applies the layer mask and trigger
 * choice. Rays and lines end in RayWalk over the broadphase, sphere casts in a Bullet convex
 * sweep, and overlaps in a contact test with a temporary probe. The layer matrix lives here too,
 * and PhysicsWorld reads it when it decides which pairs may collide, so a change to it must reach
 * a living world.
 */
#include "engine/physics/Physics.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/ProcessStatics.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RayShapes.h"

namespace engine {

glm::vec3 Physics::gravity{0.f, -9.81f, 0.f};
bool Physics::queriesHitTriggers = true;
// Row a, bit b set means layers a and b collide. All bits start set, so each layer meets every
// layer, its own included.
std::array<std::uint32_t, 32> Physics::layerMasks_ = [] {
  std::array<std::uint32_t, 32> all{};
  all.fill(0xFFFFFFFFu);
  return all;
}();

namespace {

// Registered during static initialization. The callback puts the settings back before it drops the
// world, so the next world, whose constructor copies gravity, starts from the defaults.
const bool registered = ProcessStatics::Register([] {
  Physics::ResetSettings();
  PhysicsWorld::Destroy();
});

bool Finite(const glm::vec3& v) {
  return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

// Decides whether a query may see an object. PhysicsWorld stores the collider in the user pointer
// and the layer in the second user index; a body without a collider of its own has a null pointer
// and is refused.
struct Filter {
  std::uint32_t mask;
  bool triggers;
  bool Accept(const btCollisionObject* o) const {
    auto* c = static_cast<const Collider*>(o->getUserPointer());
    if (!c) return false;
    int layer = o->getUserIndex2();
    // The range test must come before the shift, which is undefined for a negative count or one
    // above 31. With the default mask ~(1u << 2), layer 2 gives bit 0 and is refused, while layer
    // 3 gives 1.
    if (layer < 0 || layer > 31 || !((mask >> layer) & 1u)) return false;
    return triggers || !c->isTrigger();
  }
};

// Null for a body without a collider of its own. The callbacks may use the result unchecked where
// Filter has already accepted the object.
Collider* ColliderOf(const btCollisionObject* o) {
  return static_cast<Collider*>(o->getUserPointer());
}

// Walks Bullet's broadphase along the ray and tests each collider it meets exactly, against
// its own shape in its pose. Closest: keeps the nearest hit (the first found of equal ones).
// All: keeps every hit, in the order found.
struct RayWalk : btBroadphaseRayCallback {
  // Fills the base fields Bullet's tree walk reads for its box tests: inverse direction, signs and
  // the farthest distance. They must be set before rayTest.
  RayWalk(const glm::vec3& origin, const glm::vec3& dir, float length, Filter f,
          std::vector<RaycastHit>* all)
      : origin(origin), dir(dir), length(length), filter(f), all(all) {
    btVector3 from = ToBt(origin), to = ToBt(origin + dir * length);
    btVector3 unit = (to - from).normalized();
    for (int i = 0; i < 3; ++i) {
      // An axis the ray does not move along gets a huge finite inverse in place of a division by
      // zero.
      m_rayDirectionInverse[i] = unit[i] == 0.f ? btScalar(BT_LARGE_FLOAT) : 1.f / unit[i];
      m_signs[i] = m_rayDirectionInverse[i] < 0.f;
    }
    m_lambda_max = unit.dot(to - from);
    // For a length of 10 this is 9.9999, so a surface at 9.99995 is refused and one at 9.9998 is
    // kept.
    reach = length * (1.f - kEndTolerance);
  }
  bool process(const btBroadphaseProxy* proxy) override {
    // Nothing can be nearer than a hit at distance zero, so once one is held the remaining
    // colliders skip the exact test.
    if (found && best.distance == 0.f && !all) return false;
    auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    if (!filter.Accept(o)) return true;
    RayShapes::Hit h;
    // In closest mode the exact test need only look as far as the best hit so far; when all hits
    // are wanted it keeps the full length.
    float limit = found && !all ? best.distance : length;
    if (!RayShapes::Object(o, origin, dir, limit, h) || !(h.distance < reach)) return true;
    if (found && !all && !(h.distance < best.distance)) return true;
    Collider* c = ColliderOf(o);
    // Returns without touching best or m_lambda_max, so a collider around the origin does not hide
    // the ones beyond it.
    if (c->ContainsPoint(origin)) return true;
    RaycastHit hit;
    hit.point = origin + dir * h.distance;
    hit.normal = h.normal;
    hit.distance = h.distance;
    hit.collider = c;
    if (all) {
      all->push_back(hit);
    } else {
      best = hit;
      found = true;
      // A collider whose box the ray enters only beyond this hit has no nearer one, nor an
      // equal one (its shape lies inside its box, and the box's margin covers the rounding).
      m_lambda_max = h.distance;
    }
    return true;
  }
  // A surface the ray reaches only at its very end is not hit: a line to a point on the ground
  // does not hit the ground. The tolerance covers the rounding of poses and of the length.
  static constexpr float kEndTolerance = 1e-5f;
  glm::vec3 origin, dir;
  float length, reach;
  Filter filter;
  // Null selects closest mode. Otherwise it is the caller's list, which must outlive the walk.
  std::vector<RaycastHit>* all;
  RaycastHit best;
  bool found = false;
};

// Keeps the nearest hit of a sphere sweep through Bullet's own closest-hit callback, adding the
// filter and the rule about overlaps at the start.
struct ClosestSweep : btCollisionWorld::ClosestConvexResultCallback {
  ClosestSweep(const btVector3& from, const btVector3& to, Filter f, glm::vec3 origin, float r)
      : ClosestConvexResultCallback(from, to), filter(f), origin(origin), radius(r) {}
  bool needsCollision(btBroadphaseProxy* p) const override {
    return filter.Accept(static_cast<const btCollisionObject*>(p->m_clientObject));
  }
  btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorld) override {
    // A collider the sphere already overlaps where it starts is not a hit.
    glm::vec3 d = ColliderOf(r.m_hitCollisionObject)->ClosestPoint(origin) - origin;
    // Returning the present fraction unchanged leaves the search as wide as it was, so colliders
    // farther on can still be hit. With radius 0.5 and a closest point 0.3 away, 0.09 <= 0.25 and
    // the collider is skipped; exact touching counts as overlap too.
    if (glm::dot(d, d) <= radius * radius) return m_closestHitFraction;
    return ClosestConvexResultCallback::addSingleResult(r, normalInWorld);
  }
  Filter filter;
  glm::vec3 origin;
  float radius;
};

// Gathers the distinct colliders that touch the probe. Bullet calls addSingleResult once per
// contact point, so one collider may arrive several times.
struct OverlapCollector : btCollisionWorld::ContactResultCallback {
  OverlapCollector(Filter f, const btCollisionObject* probe) : filter(f), probe(probe) {}
  bool needsCollision(btBroadphaseProxy* p) const override {
    return filter.Accept(static_cast<const btCollisionObject*>(p->m_clientObject));
  }
  btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int,
                           const btCollisionObjectWrapper* w1, int, int) override {
    // A positive distance is a gap: Bullet also reports points that are merely close.
    if (cp.getDistance() > 0.f) return 0.f;
    const btCollisionObject* o = w0->getCollisionObject();
    // The probe can be on either side of the pair, so the other object is the one wanted.
    if (o == probe) o = w1->getCollisionObject();
    Collider* c = ColliderOf(o);
    if (c && std::find(found.begin(), found.end(), c) == found.end()) found.push_back(c);
    return 0.f;
  }
  Filter filter;
  const btCollisionObject* probe;
  std::vector<Collider*> found;
};

// The world, synced, when there is one and the request makes sense.
btCollisionWorld* Ready() {
  // A query does not create a world; without one, each caller returns its empty answer.
  PhysicsWorld* w = PhysicsWorld::IfExists();
  if (!w) return nullptr;
  w->Sync();
  return w->world();
}

// Turns the default kInfinity of 1e30 into 10000 and leaves 5 as 5, so the end point origin + dir
// * length keeps usable float precision.
float Clamp(float maxDistance) {
  return std::min(maxDistance, Physics::kMaxDistance);
}

// Writes the normalized direction to unit only when it returns true: (0, 0, 4) becomes (0, 0, 1).
// The comparisons are negated so that NaN fails them as well. An infinite maxDistance passes here
// and is cut later by Clamp.
bool ValidRay(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
              glm::vec3& unit) {
  if (!Finite(origin) || !Finite(direction) || !(maxDistance >= 0.f)) return false;
  float len = glm::length(direction);
  if (!(len > 1e-12f)) return false;
  unit = direction / len;
  return true;
}

// Converts a sweep result. The length must be the one the sweep's end point was built from:
// fraction 0.25 of length 20 is a distance of 5. A zero normal is passed on as it is instead of
// being divided by zero.
RaycastHit MakeHit(const btVector3& point, const btVector3& normal, float fraction, float length,
                   const btCollisionObject* o) {
  RaycastHit hit;
  hit.point = ToGlm(point);
  glm::vec3 n = ToGlm(normal);
  float nl = glm::length(n);
  hit.normal = nl > 0.f ? n / nl : n;
  hit.distance = fraction * length;
  hit.collider = ColliderOf(o);
  return hit;
}

}  // namespace

// Writes the masks without refiltering pairs as IgnoreLayerCollision does; the registered callback
// destroys the world right after, so no pairs remain there.
void Physics::ResetSettings() {
  gravity = glm::vec3(0.f, -9.81f, 0.f);
  queriesHitTriggers = true;
  layerMasks_.fill(0xFFFFFFFFu);
}

// Ignore matches neither branch and gives false. The global flag is read at each call, so a change
// takes effect from the next query.
bool Physics::HitsTriggers(QueryTriggerInteraction q) {
  return q == QueryTriggerInteraction::Collide ||
         (q == QueryTriggerInteraction::UseGlobal && queriesHitTriggers);
}

void Physics::IgnoreLayerCollision(int a, int b, bool ignore) {
  if (a < 0 || a > 31 || b < 0 || b > 31) {
    Log::Warning("IgnoreLayerCollision: layers must be 0..31");
    return;
  }
  // An unchanged setting stops here, because refiltering takes every physics object out of the
  // world and adds it again.
  if (GetIgnoreLayerCollision(a, b) == ignore) return;
  if (ignore) {
    // Both rows change together, since a pair may be looked up in either order. For layers 3 and 5
    // this clears bit 5 of row 3 and bit 3 of row 5.
    layerMasks_[a] &= ~(1u << b);
    layerMasks_[b] &= ~(1u << a);
  } else {
    layerMasks_[a] |= 1u << b;
    layerMasks_[b] |= 1u << a;
  }
  // Pairs Bullet already holds were admitted under the old matrix, and refused ones are not
  // stored, so the living world must find its pairs afresh.
  if (PhysicsWorld* w = PhysicsWorld::IfExists()) w->RefilterPairs();
}

bool Physics::GetIgnoreLayerCollision(int a, int b) {
  if (a < 0 || a > 31 || b < 0 || b > 31) return false;
  return !((layerMasks_[a] >> b) & 1u);
}

// A layer outside 0..31 gives an empty mask.
std::uint32_t Physics::GetLayerCollisionMask(int layer) {
  if (layer < 0 || layer > 31) return 0;
  return layerMasks_[layer];
}

void Physics::SyncTransforms() {
  if (PhysicsWorld* w = PhysicsWorld::IfExists()) w->Sync();
}

// The closest-hit query the other Raycast overloads and Linecast end in. Arguments are checked
// before Ready, so a bad request costs no sync, and hit is left untouched when nothing is found.
bool Physics::Raycast(const glm::vec3& origin, const glm::vec3& direction, RaycastHit& hit,
                      float maxDistance, std::uint32_t layerMask, QueryTriggerInteraction q) {
  glm::vec3 dir;
  if (!ValidRay(origin, direction, maxDistance, dir)) return false;
  btCollisionWorld* world = Ready();
  if (!world) return false;
  float length = Clamp(maxDistance);
  RayWalk walk(origin, dir, length, Filter{layerMask, HitsTriggers(q)}, nullptr);
  world->getBroadphase()->rayTest(ToBt(origin), ToBt(origin + dir * length), walk);
  if (!walk.found) return false;
  hit = walk.best;
  return true;
}

// Costs as much as the overload it calls: the walk still looks for the nearest hit, not just for
// any.
bool Physics::Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                      std::uint32_t layerMask, QueryTriggerInteraction q) {
  RaycastHit ignored;
  return Raycast(origin, direction, ignored, maxDistance, layerMask, q);
}

bool Physics::Raycast(const Ray& ray, float maxDistance, std::uint32_t layerMask,
                      QueryTriggerInteraction q) {
  RaycastHit ignored;
  return Raycast(ray.origin, ray.direction, ignored, maxDistance, layerMask, q);
}

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, std::uint32_t layerMask,
                      QueryTriggerInteraction q) {
  return Raycast(ray.origin, ray.direction, hit, maxDistance, layerMask, q);
}

std::vector<RaycastHit> Physics::RaycastAll(const glm::vec3& origin, const glm::vec3& direction,
                                            float maxDistance, std::uint32_t layerMask,
                                            QueryTriggerInteraction q) {
  std::vector<RaycastHit> hits;
  glm::vec3 dir;
  if (!ValidRay(origin, direction, maxDistance, dir)) return hits;
  btCollisionWorld* world = Ready();
  if (!world) return hits;
  float length = Clamp(maxDistance);
  std::vector<RaycastHit> found;
  // With a list to fill, the walk does not shorten its reach at a hit, so the whole length is
  // searched.
  RayWalk walk(origin, dir, length, Filter{layerMask, HitsTriggers(q)}, &found);
  world->getBroadphase()->rayTest(ToBt(origin), ToBt(origin + dir * length), walk);
  // Keeps the nearest hit per collider. Hits A at 4, B at 6 and A at 3 leave A at 3 and B at 6.
  for (const RaycastHit& h : found) {
    auto same = std::find_if(hits.begin(), hits.end(),
                             [&](const RaycastHit& o) { return o.collider == h.collider; });
    if (same == hits.end())
      hits.push_back(h);
    else if (h.distance < same->distance)
      *same = h;
  }
  // The sort is not stable, so hits at equal distances come in no promised order.
  std::sort(hits.begin(), hits.end(),
            [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
  return hits;
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance,
                                            std::uint32_t layerMask, QueryTriggerInteraction q) {
  return RaycastAll(ray.origin, ray.direction, maxDistance, layerMask, q);
}

bool Physics::Linecast(const glm::vec3& start, const glm::vec3& end, RaycastHit& hit,
                       std::uint32_t layerMask, QueryTriggerInteraction q) {
  glm::vec3 d = end - start;
  float len = glm::length(d);
  // Points that practically coincide give no direction to divide by, so they hit nothing; NaN
  // lengths are refused here too.
  if (!(len > 1e-6f)) return false;
  // The unit direction with len as the limit makes hit.distance a world distance from start.
  // Raycast still caps it, so a line longer than kMaxDistance is only tested over its first 10000
  // units.
  return Raycast(start, d / len, hit, len, layerMask, q);
}

bool Physics::Linecast(const glm::vec3& start, const glm::vec3& end, std::uint32_t layerMask,
                       QueryTriggerInteraction q) {
  RaycastHit ignored;
  return Linecast(start, end, ignored, layerMask, q);
}

bool Physics::SphereCast(const glm::vec3& origin, float radius, const glm::vec3& direction,
                         RaycastHit& hit, float maxDistance, std::uint32_t layerMask,
                         QueryTriggerInteraction q) {
  glm::vec3 dir;
  if (!ValidRay(origin, direction, maxDistance, dir) || !std::isfinite(radius)) return false;
  // A sphere without size is cast as a ray, so the ray rules on containing the origin and on the
  // very end apply.
  if (radius <= 0.f) return Raycast(origin, dir, hit, maxDistance, layerMask, q);
  btCollisionWorld* world = Ready();
  if (!world) return false;
  float length = Clamp(maxDistance);
  btSphereShape sphere(radius);
  btTransform from(btQuaternion::getIdentity(), ToBt(origin));
  btTransform to(btQuaternion::getIdentity(), ToBt(origin + dir * length));
  ClosestSweep cb(from.getOrigin(), to.getOrigin(), Filter{layerMask, HitsTriggers(q)}, origin,
                  radius);
  world->convexSweepTest(&sphere, from, to, cb, 0.f);
  if (!cb.hasHit()) return false;
  // The fraction is of the clamped length, the same one that placed the sweep's end, not of
  // maxDistance.
  hit = MakeHit(cb.m_hitPointWorld, cb.m_hitNormalWorld, cb.m_closestHitFraction, length,
                cb.m_hitCollisionObject);
  return true;
}

bool Physics::SphereCast(const Ray& ray, float radius, RaycastHit& hit, float maxDistance,
                         std::uint32_t layerMask, QueryTriggerInteraction q) {
  return SphereCast(ray.origin, radius, ray.direction, hit, maxDistance, layerMask, q);
}

std::vector<Collider*> Physics::OverlapSphere(const glm::vec3& position, float radius,
                                              std::uint32_t layerMask, QueryTriggerInteraction q) {
  if (!Finite(position) || !(radius >= 0.f) || !std::isfinite(radius)) return {};
  btCollisionWorld* world = Ready();
  if (!world) return {};
  // Radius zero asks about a point; it becomes a sphere of 0.0001 so that Bullet has a body to
  // test. A radius of 0.5 stays as it is.
  btSphereShape sphere(std::max(radius, 1e-4f));
  // The probe is not added to the world: contactTest takes it directly, so it and its shape need
  // only live until the call returns.
  btCollisionObject probe;
  probe.setCollisionShape(&sphere);
  probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), ToBt(position)));
  OverlapCollector cb(Filter{layerMask, HitsTriggers(q)}, &probe);
  world->contactTest(&probe, cb);
  return cb.found;
}

// Gathers the full list and asks whether it is empty. Its default mask skips layer 2, while
// OverlapSphere's default takes every layer.
bool Physics::CheckSphere(const glm::vec3& position, float radius, std::uint32_t layerMask,
                          QueryTriggerInteraction q) {
  return !OverlapSphere(position, radius, layerMask, q).empty();
}

}  // namespace engine
