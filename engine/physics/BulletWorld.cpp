/*
 * Limits two of Bullet's per-step passes to rigid bodies. Both add overrides let Bullet add the
 * body, then record it through Track; removal drops the record before Bullet lets go.
 * saveKinematicState walks those records and replays a kinematic body's last velocities while its
 * poses and step length repeat, whereas updateAabbs relies on Bullet's own list of non-static
 * bodies.
 */
#include "engine/physics/BulletWorld.h"

#include <algorithm>
#include <bit>
#include <cstdint>

namespace engine {

namespace {

// Bullet counts an update of a collision object in its revision whenever a setter writes to it;
// its own kinematic step writes the velocities directly and counts none.
struct RevisionAccess : btCollisionObject {
  // The member is protected: naming it through a derived struct is allowed, and the pointer still
  // fits a plain btCollisionObject.
  static constexpr int btCollisionObject::*kRevision = &RevisionAccess::m_updateRevision;
};

bool SameBits(const btVector3& a, const btVector3& b) {
  // Stricter than ==: 0 and -0 differ, so a replay needs exactly the same input. The unused w is
  // left out.
  return std::bit_cast<std::uint32_t>(a.x()) == std::bit_cast<std::uint32_t>(b.x()) &&
         std::bit_cast<std::uint32_t>(a.y()) == std::bit_cast<std::uint32_t>(b.y()) &&
         std::bit_cast<std::uint32_t>(a.z()) == std::bit_cast<std::uint32_t>(b.z());
}

bool SameBits(const btTransform& a, const btTransform& b) {
  return SameBits(a.getOrigin(), b.getOrigin()) && SameBits(a.getBasis()[0], b.getBasis()[0]) &&
         SameBits(a.getBasis()[1], b.getBasis()[1]) && SameBits(a.getBasis()[2], b.getBasis()[2]);
}

}  // namespace

void BulletWorld::updateAabbs() {
  for (int i = 0; i < m_nonStaticRigidBodies.size(); ++i) {
    btRigidBody* b = m_nonStaticRigidBodies[i];
    if (getForceUpdateAllAabbs() || b->isActive()) updateSingleAabb(b);
  }
}

void BulletWorld::addRigidBody(btRigidBody* b) {
  btDiscreteDynamicsWorld::addRigidBody(b);
  Track(b);
}

void BulletWorld::addRigidBody(btRigidBody* b, int group, int mask) {
  btDiscreteDynamicsWorld::addRigidBody(b, group, mask);
  Track(b);
}

void BulletWorld::removeRigidBody(btRigidBody* b) {
  auto it = std::find_if(tracked_.begin(), tracked_.end(),
                         [b](const Kinematics& k) { return k.body == b; });
  if (it != tracked_.end()) {
    *it = tracked_.back();
    tracked_.pop_back();
  }
  btDiscreteDynamicsWorld::removeRigidBody(b);
}

void BulletWorld::saveKinematicState(btScalar dt) {
  for (Kinematics& k : tracked_) {
    btRigidBody* b = k.body;
    if (b->getActivationState() == ISLAND_SLEEPING || !b->isKinematicObject()) continue;
    // With a motion state, Bullet fetches the present pose inside this call, so the poses can't be
    // compared beforehand.
    if (dt == btScalar(0) || b->getMotionState()) {
      b->saveKinematicState(dt);
      k.known = false;
      continue;
    }
    // A body that moves from A to B and stops is worked out for A to B, then for B to B (zero
    // velocity), and replayed from the third step on.
    if (k.known && k.dt == dt && SameBits(k.from, b->getInterpolationWorldTransform()) &&
        SameBits(k.to, b->getWorldTransform())) {
      const int revision = b->*RevisionAccess::kRevision;
      b->setLinearVelocity(k.linear);
      b->setAngularVelocity(k.angular);
      b->setInterpolationLinearVelocity(k.linear);
      b->setInterpolationAngularVelocity(k.angular);
      b->setInterpolationWorldTransform(b->getWorldTransform());
      b->*RevisionAccess::kRevision = revision;
      continue;
    }
    // Copied before the call, which overwrites the interpolation transform with the present pose.
    k.from = b->getInterpolationWorldTransform();
    k.to = b->getWorldTransform();
    k.dt = dt;
    b->saveKinematicState(dt);
    k.linear = b->getLinearVelocity();
    k.angular = b->getAngularVelocity();
    k.known = true;
  }
}

void BulletWorld::Track(btRigidBody* b) {
  // Bullet leaves a body without a shape out of the world.
  if (!b->getCollisionShape()) return;
  if (tracked_.capacity() == 0) tracked_.reserve(256);
  Kinematics k;
  k.body = b;
  tracked_.push_back(k);
}

}  // namespace engine
