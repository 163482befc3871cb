#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/BulletWorld.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ContactTracker.h"
#include "engine/physics/FatBoxBroadphase.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

namespace {

std::unique_ptr<PhysicsWorld>& instance() {
  static std::unique_ptr<PhysicsWorld> w;
  return w;
}

// Objects that cannot move never need a contact test between them; parts of one body never
// touch each other; the layer matrix has the last word.
bool PairAllowed(const btCollisionObject* a, const btCollisionObject* b) {
  int ka = a->getUserIndex(), kb = b->getUserIndex();
  if (ka == 0 && kb == 0) return false;
  if (ka != 0 && ka == kb) return false;
  return !Physics::GetIgnoreLayerCollision(a->getUserIndex2(), b->getUserIndex2());
}

// The pair's own word (Bullet leaves it to the near callback) remembers one of two things, told
// apart by the top bit: that nobody read the pair's contacts at a given ContactTracker epoch,
// or the update revisions of both objects at the last test of a settled pair.
constexpr bool kPairTags = sizeof(void*) >= 8;
constexpr std::uint64_t kUnreadBit = std::uint64_t{1} << 63;

void* UnreadTag() {
  return reinterpret_cast<void*>(
      static_cast<std::uintptr_t>(kUnreadBit | (ContactTracker::ReportsEpoch() & ~kUnreadBit)));
}

class FilteringDispatcher : public btCollisionDispatcher {
 public:
  explicit FilteringDispatcher(btCollisionConfiguration* config) : btCollisionDispatcher(config) {
    // Room for a crowded fight's manifolds up front, so a pair first touching late in a match
    // does not grow the list mid-frame.
    m_manifoldsPtr.reserve(1024);
  }
  bool needsCollision(const btCollisionObject* a, const btCollisionObject* b) override {
    return PairAllowed(a, b) && Read(a, b) && btCollisionDispatcher::needsCollision(a, b);
  }
  // No hook runs while the pairs are dispatched, so the epoch is read once for all of them.
  // Nine pairs in ten of a match are ones nobody reads (triggers no component hears, touching
  // the bodies around them): the walk passes over those still unread at this epoch without a
  // call, and hands every other pair to the near callback in Bullet's order, as its own walk
  // would.
  void dispatchAllCollisionPairs(btOverlappingPairCache* pairs, const btDispatcherInfo& info,
                                 btDispatcher* dispatcher) override {
    if constexpr (kPairTags) unread_ = UnreadTag();
    // Only Bullet's hashed cache walks its pairs in place without dropping any.
    if (!kPairTags || info.m_deterministicOverlappingPairs ||
        !dynamic_cast<btHashedOverlappingPairCache*>(pairs)) {
      btCollisionDispatcher::dispatchAllCollisionPairs(pairs, info, dispatcher);
      return;
    }
    btBroadphasePairArray& all = pairs->getOverlappingPairArray();
    btNearCallback near = getNearCallback();
    for (int i = 0; i < all.size(); ++i) {
      btBroadphasePair& pair = all[i];
      if (pair.m_internalInfo1 != unread_) near(pair, *this, info);
    }
  }
  void* unreadTag() const { return unread_; }
  // Contacts nobody reads are not worth finding: the solver reads those of a pair that
  // responds, the tracker those that make an event. A body without a collider of its own has
  // an empty shape and never touches anything.
  bool Read(const btCollisionObject* a, const btCollisionObject* b) {
    auto* c0 = static_cast<const Collider*>(a->getUserPointer());
    auto* c1 = static_cast<const Collider*>(b->getUserPointer());
    if (!c0 || !c1) return false;
    return needsResponse(a, b) || ContactTracker::Reports(c0, c1);
  }

 private:
  void* unread_ = nullptr;
};

// Bullet's own narrowphase step for a pair, without its second needsCollision: ours walks both
// sides' listeners, and the callback below has just asked it.
void Dispatch(btBroadphasePair& pair, btCollisionDispatcher& dispatcher,
              const btDispatcherInfo& info, const btCollisionObject* a,
              const btCollisionObject* b) {
  btCollisionObjectWrapper wa(nullptr, a->getCollisionShape(), a, a->getWorldTransform(), -1, -1);
  btCollisionObjectWrapper wb(nullptr, b->getCollisionShape(), b, b->getWorldTransform(), -1, -1);
  if (!pair.m_algorithm)
    pair.m_algorithm = dispatcher.findAlgorithm(&wa, &wb, nullptr, BT_CONTACT_POINT_ALGORITHMS);
  if (!pair.m_algorithm) return;
  btManifoldResult result(&wa, &wb);
  if (info.m_dispatchFunc == btDispatcherInfo::DISPATCH_DISCRETE) {
    pair.m_algorithm->processCollision(&wa, &wb, info, &result);
  } else {
    btScalar toi = pair.m_algorithm->calculateTimeOfImpact(
        const_cast<btCollisionObject*>(a), const_cast<btCollisionObject*>(b), info, &result);
    if (info.m_timeOfImpact > toi) info.m_timeOfImpact = toi;
  }
}

// A pair whose contacts nobody reads stays unread until something changes that could make them
// read: pooled blood droplets lying together are dozens of such pairs every step, and a listener
// added later is heard from its next step on.
//
// A trigger pair of two objects that cannot be pushed (static or kinematic) whose poses and
// shapes are what they were at its last test has the same contacts as then: its manifold is
// kept as it is (a soldier standing in a zone, say). The pair remembers the update revisions of
// both objects at its last test.
void NearCallback(btBroadphasePair& pair, btCollisionDispatcher& dispatcher,
                  const btDispatcherInfo& info) {
  auto* a = static_cast<btCollisionObject*>(pair.m_pProxy0->m_clientObject);
  auto* b = static_cast<btCollisionObject*>(pair.m_pProxy1->m_clientObject);
  // The dispatcher's own test in three parts, the middle one remembered.
  if (!PairAllowed(a, b)) {
    pair.m_internalInfo1 = nullptr;
    return;
  }
  if constexpr (kPairTags) {
    void* unread = static_cast<FilteringDispatcher&>(dispatcher).unreadTag();
    if (pair.m_internalInfo1 == unread) return;
    if (!static_cast<FilteringDispatcher&>(dispatcher).Read(a, b)) {
      pair.m_internalInfo1 = unread;
      return;
    }
  } else if (!static_cast<FilteringDispatcher&>(dispatcher).Read(a, b)) {
    pair.m_internalInfo1 = nullptr;
    return;
  }
  if (!dispatcher.btCollisionDispatcher::needsCollision(a, b)) {
    pair.m_internalInfo1 = nullptr;
    return;
  }
  const bool settled = a->isStaticOrKinematicObject() && b->isStaticOrKinematicObject() &&
                       (!a->hasContactResponse() || !b->hasContactResponse());
  if (settled && kPairTags) {
    const std::uint64_t seen =
        (static_cast<std::uint64_t>(static_cast<std::uint32_t>(a->getUpdateRevisionInternal()) &
                                    0x7FFFFFFFu)
         << 32) |
        static_cast<std::uint32_t>(b->getUpdateRevisionInternal());
    void* tag = reinterpret_cast<void*>(static_cast<std::uintptr_t>(seen));
    if (pair.m_algorithm && pair.m_internalInfo1 == tag) return;
    pair.m_internalInfo1 = tag;
  } else {
    pair.m_internalInfo1 = nullptr;
  }
  Dispatch(pair, dispatcher, info, a, b);
}

class PairFilter : public btOverlapFilterCallback {
 public:
  bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
    auto* a = static_cast<const btCollisionObject*>(p0->m_clientObject);
    auto* b = static_cast<const btCollisionObject*>(p1->m_clientObject);
    // A body without a collider of its own never touches anything; it gets a collider only
    // by going out of the world and back in, with a new proxy.
    if (!a->getUserPointer() || !b->getUserPointer()) return false;
    return PairAllowed(a, b);
  }
};

int GroupOf(int layer) {
  return static_cast<int>(1u << (static_cast<unsigned>(layer) & 31u));
}

btTransform PoseOf(const Transform* t) {
  return ToBt(t->position(), t->rotation());
}

}  // namespace

PhysicsWorld& PhysicsWorld::Get() {
  auto& w = instance();
  if (!w) {
    w.reset(new PhysicsWorld());
    static const bool registered = [] {
      Runtime::RegisterSystem(FramePhase::FixedStep, "physics", [] {
        if (PhysicsWorld* p = PhysicsWorld::IfExists()) p->Step(Time::fixedDeltaTime);
      });
      return true;
    }();
    (void)registered;
  }
  return *w;
}

PhysicsWorld* PhysicsWorld::IfExists() {
  return instance().get();
}

void PhysicsWorld::Destroy() {
  instance().reset();
}

PhysicsWorld::PhysicsWorld()
    : config_(std::make_unique<btDefaultCollisionConfiguration>()),
      dispatcher_(std::make_unique<FilteringDispatcher>(config_.get())),
      broadphase_(std::make_unique<FatBoxBroadphase>()),
      filter_(std::make_unique<PairFilter>()),
      solver_(std::make_unique<btSequentialImpulseConstraintSolver>()),
      emptyShape_(std::make_unique<btEmptyShape>()),
      contacts_(std::make_unique<ContactTracker>()) {
  broadphase_->getOverlappingPairCache()->setOverlapFilterCallback(filter_.get());
  // The broadphase looks for new pairs once a step, over the boxes that moved, instead of at
  // every box a sync moves: a soldier's colliders are moved many times between two steps (each
  // query syncs), and each move out of its box paid a search of both trees.
  static_cast<btDbvtBroadphase*>(broadphase_.get())->m_deferedcollide = true;
  dispatcher_->setNearCallback(NearCallback);
  world_ = std::make_unique<BulletWorld>(dispatcher_.get(), broadphase_.get(), solver_.get(),
                                         config_.get());
  // Colliders without a body move only when their transform does; Sync refreshes their boxes.
  world_->setForceUpdateAllAabbs(false);
  gravity_ = Physics::gravity;
  world_->setGravity(ToBt(gravity_));
}

PhysicsWorld::~PhysicsWorld() {
  for (auto& [c, slot] : colliders_)
    if (slot.object) world_->removeCollisionObject(slot.object.get());
  for (auto& [rb, slot] : bodies_) {
    world_->removeRigidBody(slot.body.get());
    rb->BindBody(nullptr);
  }
  colliders_.clear();
  bodies_.clear();
  world_.reset();
}

std::size_t PhysicsWorld::contactPairCount() const {
  return contacts_->pairCount();
}

int PhysicsWorld::BodyKey(const Rigidbody* rb) {
  if (!rb) return 0;
  return static_cast<int>(rb->GetInstanceID() & 0x3FFFFFFF) + 1;
}

// ---- membership ----------------------------------------------------------------------------

void PhysicsWorld::AddCollider(Collider* c) {
  if (colliders_.count(c)) return;
  GameObject* g = c->gameObject();
  Detach(g);
  auto parked = parkedColliders_.extract(c);
  if (parked)
    colliders_.insert(std::move(parked));
  else
    colliders_[c];
  c->transform()->AddPhysicsBelow(1);
  Attach(g);
}

void PhysicsWorld::RemoveCollider(Collider* c, bool notify) {
  auto it = colliders_.find(c);
  if (it == colliders_.end()) return;
  if (!notify) {
    // Freed with its object: touch nothing but Bullet and our own tables.
    if (it->second.object) world_->removeCollisionObject(it->second.object.get());
    for (auto& [rb, slot] : bodies_)
      if (slot.primary == c) {
        world_->removeRigidBody(slot.body.get());
        slot.body->setCollisionShape(emptyShape_.get());
        slot.body->setUserPointer(nullptr);
        slot.primary = nullptr;
        world_->addRigidBody(slot.body.get(), GroupOf(slot.layer), -1);
      }
    colliders_.erase(it);
    contacts_->Forget(c, false);
    return;
  }
  GameObject* g = c->gameObject();
  Detach(g);
  if (it->second.object) it->second.object->setUserPointer(nullptr);
  parkedColliders_.erase(c);
  parkedColliders_.insert(colliders_.extract(it));
  c->transform()->AddPhysicsBelow(-1);
  Attach(g);
  contacts_->Forget(c, true);
}

void PhysicsWorld::AddBody(Rigidbody* rb) {
  if (bodies_.count(rb)) return;
  GameObject* g = rb->gameObject();
  // One body per object, as in every mainstream engine.
  for (auto& [other, slot] : bodies_)
    if (other->gameObject() == g) return;
  Detach(g);
  auto parked = parkedBodies_.extract(rb);
  if (parked) {
    // Back in the world with the body it had, and the motion it has now.
    BodySlot& slot = parked.mapped();
    slot.primary = nullptr;
    slot.stamp = 0;
    slot.layer = 0;
    slot.body->clearForces();
    slot.body->setLinearVelocity(ToBt(rb->velocity()));
    slot.body->setAngularVelocity(ToBt(rb->angularVelocity()));
    rb->BindBody(slot.body.get());
    bodies_.insert(std::move(parked));
  } else {
    bodies_[rb];
  }
  bodyListStale_ = true;
  rb->transform()->AddPhysicsBelow(1);
  Attach(g);
  RebuildSubtreeColliders(g);
}

void PhysicsWorld::RemoveBody(Rigidbody* rb, bool tidy) {
  auto it = bodies_.find(rb);
  if (it == bodies_.end()) return;
  world_->removeRigidBody(it->second.body.get());
  rb->BindBody(nullptr);
  bodyListStale_ = true;
  if (!tidy) {
    bodies_.erase(it);
    return;
  }
  GameObject* g = rb->gameObject();
  Detach(g);
  it->second.body->setUserPointer(nullptr);
  parkedBodies_.erase(rb);
  parkedBodies_.insert(bodies_.extract(it));
  rb->transform()->AddPhysicsBelow(-1);
  Attach(g);
  RebuildSubtreeColliders(g);
}

void PhysicsWorld::Reconfigure(Rigidbody* rb) {
  auto it = bodies_.find(rb);
  if (it == bodies_.end() || !it->second.body) return;
  world_->removeRigidBody(it->second.body.get());
  ConfigureBody(rb, it->second);
  world_->addRigidBody(it->second.body.get(), GroupOf(it->second.layer), -1);
}

void PhysicsWorld::Rebuild(GameObject* g) {
  Detach(g);
  Attach(g);
}

void PhysicsWorld::Forget(Collider* c) {
  parkedColliders_.erase(c);
}

void PhysicsWorld::Forget(Rigidbody* rb) {
  parkedBodies_.erase(rb);
}

void PhysicsWorld::RebuildSubtreeColliders(GameObject* g) {
  // Colliders below a body count as part of it; their body key changes with it.
  for (Transform* child : g->transform()->children()) {
    GameObject* d = child->gameObject();
    for (const auto& comp : d->components()) {
      auto* c = comp->IsFreed() ? nullptr : ComponentCast<Collider>(comp.get());
      if (c && colliders_.count(c)) {
        Rebuild(d);
        break;
      }
    }
    RebuildSubtreeColliders(d);
  }
}

// The object's colliders, then its bodies, as GetComponents would list them, without a list.
void PhysicsWorld::Detach(GameObject* g) {
  for (const auto& comp : g->components()) {
    auto* c = comp->IsFreed() ? nullptr : ComponentCast<Collider>(comp.get());
    if (!c) continue;
    auto it = colliders_.find(c);
    if (it != colliders_.end() && it->second.object)
      world_->removeCollisionObject(it->second.object.get());
  }
  for (const auto& comp : g->components()) {
    auto* rb = comp->IsFreed() ? nullptr : ComponentCast<Rigidbody>(comp.get());
    if (!rb) continue;
    auto it = bodies_.find(rb);
    if (it != bodies_.end() && it->second.body) world_->removeRigidBody(it->second.body.get());
  }
}

void PhysicsWorld::Attach(GameObject* g) {
  Rigidbody* rb = nullptr;
  for (const auto& comp : g->components()) {
    auto* r = comp->IsFreed() ? nullptr : ComponentCast<Rigidbody>(comp.get());
    if (r && bodies_.count(r)) {
      rb = r;
      break;
    }
  }
  Collider* primary = nullptr;
  // Attach runs no hooks, so one scratch list serves every call.
  std::vector<Collider*>& mine = attaching_;
  mine.clear();
  for (const auto& comp : g->components()) {
    auto* c = comp->IsFreed() ? nullptr : ComponentCast<Collider>(comp.get());
    if (!c) continue;
    auto it = colliders_.find(c);
    if (it == colliders_.end()) continue;
    mine.push_back(c);
    ColliderSlot& slot = it->second;
    slot.layer = g->layer();
    slot.bodyKey = BodyKey(c->attachedRigidbody());
    BuildShape(c, slot);
    if (rb && !primary && !c->isTrigger()) primary = c;
  }
  for (Collider* c : mine) {
    ColliderSlot& slot = colliders_[c];
    if (c == primary) {
      slot.object.reset();
      continue;
    }
    PlaceObject(c, slot);
    world_->addCollisionObject(slot.object.get(), GroupOf(slot.layer), -1);
  }
  if (rb) {
    BodySlot& slot = bodies_[rb];
    slot.primary = primary;
    slot.layer = g->layer();
    ConfigureBody(rb, slot);
    world_->addRigidBody(slot.body.get(), GroupOf(slot.layer), -1);
  }
}

void PhysicsWorld::BuildShape(Collider* c, ColliderSlot& slot) {
  glm::vec3 scale = c->transform()->lossyScale();
  // Back from a trip out of the world unchanged: the shapes it had still fit.
  if (slot.compound && slot.scale == scale && slot.shapeVersion == c->shapeVersion()) return;
  slot.scale = scale;
  slot.shapeVersion = c->shapeVersion();
  slot.child = c->CreateShape(slot.scale);
  slot.compound = std::make_unique<btCompoundShape>(false, 1);
  btTransform offset(btQuaternion::getIdentity(), ToBt(c->center() * slot.scale));
  slot.compound->addChildShape(offset, slot.child.get());
}

void PhysicsWorld::PlaceObject(Collider* c, ColliderSlot& slot) {
  if (!slot.object) slot.object = std::make_unique<btCollisionObject>();
  btCollisionObject* o = slot.object.get();
  o->setCollisionShape(slot.compound.get());
  int flags = btCollisionObject::CF_STATIC_OBJECT;
  if (c->isTrigger()) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
  o->setCollisionFlags(flags);
  o->setWorldTransform(PoseOf(c->transform()));
  o->setUserPointer(c);
  o->setUserIndex(slot.bodyKey);
  o->setUserIndex2(slot.layer);
  slot.stamp = c->transform()->chainChangeStamp();
}

void PhysicsWorld::ConfigureBody(Rigidbody* rb, BodySlot& slot) {
  btCollisionShape* shape = emptyShape_.get();
  glm::vec3 half(0.f);
  if (slot.primary) {
    ColliderSlot& cs = colliders_[slot.primary];
    // Bullet sweeps only convex shapes for continuous collision, so a centred collider is used
    // as it is; an off-centre one needs the compound and moves without sweeping.
    shape = slot.primary->center() == glm::vec3(0.f) ? cs.child.get() : cs.compound.get();
    half = slot.primary->HalfExtentsLocal(cs.scale);
  }
  if (!slot.body) {
    btRigidBody::btRigidBodyConstructionInfo info(rb->mass(), nullptr, shape);
    info.m_friction = 0.6f;
    info.m_restitution = 0.f;
    slot.body = std::make_unique<btRigidBody>(info);
    glm::vec3 v = rb->velocity(), w = rb->angularVelocity();
    slot.body->setLinearVelocity(ToBt(v));
    slot.body->setAngularVelocity(ToBt(w));
    rb->BindBody(slot.body.get());
  }
  btRigidBody* b = slot.body.get();
  b->setCollisionShape(shape);
  int flags = b->getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT;
  if (rb->isKinematic()) {
    b->setCollisionFlags(flags | btCollisionObject::CF_KINEMATIC_OBJECT);
    b->setMassProps(0.f, btVector3(0, 0, 0));
    b->setLinearVelocity(btVector3(0, 0, 0));
    b->setAngularVelocity(btVector3(0, 0, 0));
    b->forceActivationState(DISABLE_DEACTIVATION);
    b->setCcdMotionThreshold(0.f);
  } else {
    b->setCollisionFlags(flags);
    btVector3 inertia(0, 0, 0);
    if (slot.primary)
      shape->calculateLocalInertia(rb->mass(), inertia);
    else
      inertia.setValue(rb->mass() * 0.1f, rb->mass() * 0.1f, rb->mass() * 0.1f);
    b->setMassProps(rb->mass(), inertia);
    b->forceActivationState(ACTIVE_TAG);
    b->activate(true);
    float smallest = std::min({half.x, half.y, half.z});
    if (smallest > 0.f) {
      // Continuous collision: a body moving more than half its size in a step is swept.
      b->setCcdMotionThreshold(smallest * 0.5f);
      b->setCcdSweptSphereRadius(smallest * 0.5f);
    } else {
      b->setCcdMotionThreshold(0.f);
    }
  }
  b->updateInertiaTensor();
  if (rb->useGravity()) {
    b->setFlags(b->getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
    b->setGravity(ToBt(gravity_));
  } else {
    b->setFlags(b->getFlags() | BT_DISABLE_WORLD_GRAVITY);
    b->setGravity(btVector3(0, 0, 0));
  }
  std::uint32_t k = rb->constraints();
  b->setLinearFactor(btVector3((k & kFreezePositionX) ? 0 : 1, (k & kFreezePositionY) ? 0 : 1,
                               (k & kFreezePositionZ) ? 0 : 1));
  b->setAngularFactor(btVector3((k & kFreezeRotationX) ? 0 : 1, (k & kFreezeRotationY) ? 0 : 1,
                                (k & kFreezeRotationZ) ? 0 : 1));
  b->setSleepingThresholds(0.1f, 0.1f);
  Transform* t = rb->transform();
  b->setWorldTransform(PoseOf(t));
  b->setInterpolationWorldTransform(b->getWorldTransform());
  b->setUserPointer(slot.primary);
  b->setUserIndex(BodyKey(rb));
  b->setUserIndex2(slot.layer);
  slot.stamp = t->chainChangeStamp();
}

void PhysicsWorld::RefilterPairs() {
  // Fresh broadphase proxies: the pairs are found again under the present filter.
  std::vector<GameObject*> objects;
  for (auto& [c, slot] : colliders_) objects.push_back(c->gameObject());
  for (auto& [rb, slot] : bodies_) objects.push_back(rb->gameObject());
  SortByCreation(objects);
  for (GameObject* g : objects) Rebuild(g);
}

// Bullet numbers its proxies in the order they are added, and that order decides the order of
// contacts and solver work. Rebuilding by creation order, never by address, keeps a seeded run
// the same from one process state to the next.

}  // namespace engine
