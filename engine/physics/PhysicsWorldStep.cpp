#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ContactTracker.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"

// The world's step: which colliders and bodies moved since the last one, and Bullet's step with
// the contacts it reports.
namespace engine {

namespace {
// Bullet's damping is a fraction lost per second; the engine's drag removes drag * dt of the
// velocity each step.
float DampingFor(float drag, float dt) {
  if (dt <= 0.f || drag <= 0.f) return 0.f;
  float keep = std::max(0.f, 1.f - drag * dt);
  return std::clamp(1.f - std::pow(keep, 1.f / dt), 0.f, 1.f);
}

}  // namespace

bool PhysicsWorld::ByCreation::operator()(const Collider* a, const Collider* b) const {
  return a->GetInstanceID() < b->GetInstanceID();
}
bool PhysicsWorld::ByCreation::operator()(const Rigidbody* a, const Rigidbody* b) const {
  return a->GetInstanceID() < b->GetInstanceID();
}

void PhysicsWorld::SortByCreation(std::vector<GameObject*>& objects) {
  std::sort(objects.begin(), objects.end(), [](const GameObject* a, const GameObject* b) {
    return a->GetInstanceID() < b->GetInstanceID();
  });
  objects.erase(std::unique(objects.begin(), objects.end()), objects.end());
}

// ---- the step ------------------------------------------------------------------------------

void PhysicsWorld::CollectMoved(Transform* t) {
  int own = t->physicsBelow();
  if (own <= 0) return;
  for (Transform* child : t->children()) own -= child->physicsBelow();
  // A soldier's bones carry physics only here and there: objects with none of their own are
  // passed through without a look at their components, and branches with none are not entered.
  if (own > 0) CollectOwn(t, own);
  for (Transform* child : t->children())
    if (child->physicsBelow() > 0) CollectMoved(child);
}

void PhysicsWorld::CollectOwn(Transform* t, int own) {
  // `own` colliders and bodies of the world sit on this object: the look stops at the last.
  for (const auto& comp : t->gameObject()->components()) {
    if (comp.get() == t || comp->IsFreed()) continue;
    if (auto* c = ComponentCast<Collider>(comp.get())) {
      auto it = colliders_.find(c);
      if (it == colliders_.end()) continue;
      movedColliders_.push_back({c, &it->second});
    } else if (auto* rb = ComponentCast<Rigidbody>(comp.get())) {
      auto it = bodies_.find(rb);
      if (it == bodies_.end()) continue;
      movedBodies_.push_back({rb, &it->second});
    } else {
      continue;
    }
    if (--own == 0) return;
  }
}

void PhysicsWorld::Sync() {
  // Only transforms with physics on or below them put themselves on the list: a frame where
  // nothing but the interface moved costs a look at an empty list.
  if (!Transform::AnyPhysicsMoved()) return;
  Transform::TakeMovedPhysics(moved_);
  movedColliders_.clear();
  movedBodies_.clear();
  for (Transform* t : moved_)
    if (t) CollectMoved(t);
  // Creation order, as a walk over every collider would have them: the order of box updates
  // shapes Bullet's broadphase tree.
  auto byCreation = [](const auto& a, const auto& b) {
    return a.first->GetInstanceID() < b.first->GetInstanceID();
  };
  auto same = [](const auto& a, const auto& b) { return a.first == b.first; };
  std::sort(movedColliders_.begin(), movedColliders_.end(), byCreation);
  movedColliders_.erase(std::unique(movedColliders_.begin(), movedColliders_.end(), same),
                        movedColliders_.end());
  std::sort(movedBodies_.begin(), movedBodies_.end(), byCreation);
  movedBodies_.erase(std::unique(movedBodies_.begin(), movedBodies_.end(), same),
                     movedBodies_.end());
  std::vector<GameObject*>& rebuild = rebuild_;
  rebuild.clear();
  for (auto [c, slotPtr] : movedColliders_) {
    ColliderSlot& slot = *slotPtr;
    GameObject* g = c->gameObject();
    if (g->layer() != slot.layer) {
      rebuild.push_back(g);
      continue;
    }
    Transform* t = c->transform();
    std::uint64_t stamp = t->chainChangeStamp();
    if (stamp <= slot.stamp) continue;
    slot.stamp = stamp;
    if (t->lossyScale() != slot.scale || BodyKey(c->attachedRigidbody()) != slot.bodyKey) {
      rebuild.push_back(g);
      continue;
    }
    if (slot.object) {
      slot.object->setWorldTransform(ToBt(t->position(), t->rotation()));
      world_->updateSingleAabb(slot.object.get());
    }
  }
  for (auto [rb, slotPtr] : movedBodies_) {
    BodySlot& slot = *slotPtr;
    GameObject* g = rb->gameObject();
    if (g->layer() != slot.layer) {
      rebuild.push_back(g);
      continue;
    }
    Transform* t = rb->transform();
    std::uint64_t stamp = t->chainChangeStamp();
    if (stamp <= slot.stamp) continue;
    slot.stamp = stamp;
    // Moved by hand: the body jumps there.
    btRigidBody* b = slot.body.get();
    b->setWorldTransform(ToBt(t->position(), t->rotation()));
    b->setInterpolationWorldTransform(b->getWorldTransform());
    b->activate(true);
    world_->updateSingleAabb(b);
  }
  SortByCreation(rebuild);
  for (GameObject* g : rebuild) Rebuild(g);
}

void PhysicsWorld::Step(float dt) {
  if (dt <= 0.f) return;
  Sync();
  if (Physics::gravity != gravity_) {
    gravity_ = Physics::gravity;
    world_->setGravity(ToBt(gravity_));
  }
  if (bodyListStale_) {
    // Creation order, as the table keeps them; the table's nodes stay where they are.
    bodyList_.clear();
    for (auto& [rb, slot] : bodies_) bodyList_.push_back({rb, &slot, false});
    bodyListStale_ = false;
  }
  for (SteppedBody& sb : bodyList_) {
    Rigidbody* rb = sb.rb;
    btRigidBody* b = sb.slot->body.get();
    rb->SetPreStepVelocity(ToGlm(b->getLinearVelocity()));
    glm::vec3 p;
    glm::quat q;
    bool hasP = false, hasQ = false;
    sb.moved = rb->TakeMoveTarget(p, q, hasP, hasQ);
    const bool kinematic = rb->isKinematic();
    if (sb.moved) {
      btTransform from = b->getWorldTransform();
      btTransform to = from;
      if (hasP) to.setOrigin(ToBt(p));
      if (hasQ) to.setRotation(ToBt(q));
      if (kinematic) {
        // The solver pushes others with the velocity of the move.
        b->setLinearVelocity((to.getOrigin() - from.getOrigin()) / dt);
        rb->SetPreStepVelocity(ToGlm(b->getLinearVelocity()));
      }
      b->setWorldTransform(to);
      b->setInterpolationWorldTransform(to);
      b->activate(true);
      // Without mass Bullet counts a kinematic body static and never refreshes its box itself:
      // rays and contacts would look for it where it was.
      if (kinematic) world_->updateSingleAabb(b);
    } else if (kinematic) {
      b->setLinearVelocity(btVector3(0, 0, 0));
    }
    if (!kinematic) b->setDamping(DampingFor(rb->drag(), dt), DampingFor(rb->angularDrag(), dt));
  }
  world_->stepSimulation(dt, 0, dt);
  for (SteppedBody& sb : bodyList_) {
    Rigidbody* rb = sb.rb;
    btRigidBody* b = sb.slot->body.get();
    if (rb->isKinematic() ? !sb.moved : !b->isActive()) continue;
    Transform* t = rb->transform();
    const btTransform& pose = b->getWorldTransform();
    t->SetPositionAndRotation(ToGlm(pose.getOrigin()), ToGlm(pose.getRotation()));
    sb.slot->stamp = t->chainChangeStamp();
  }
  contacts_->Update(dispatcher_.get());
}

}  // namespace engine
