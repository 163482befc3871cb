/*
 * Holds a body's settings and passes them, with velocities and forces, to a Bullet body that
 * exists only between OnEnable and OnDisable. The physics world binds that body through BindBody,
 * and nearly every method branches on body_: when it is set, Bullet's state is the truth; when it
 * is null, the stored fields and the transform stand in. Setters that Bullet must hear about go
 * through Changed, while move targets wait in fields until TakeMoveTarget collects them.
 */
#include "engine/physics/Rigidbody.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

// A body coming or going may change the body of colliders on its object and below.
Rigidbody::Rigidbody() {
  Collider::NoteBodiesChanged();
}

Rigidbody::~Rigidbody() {
  Collider::NoteBodiesChanged();
  // The world is looked up without creating it, so a body destroyed after the world has gone skips
  // this clean-up.
  if (PhysicsWorld* w = PhysicsWorld::IfExists()) {
    if (body_) w->RemoveBody(this, false);
    w->Forget(this);
  }
  // Again: the world's clean-up above may have looked this body up once more.
  Collider::NoteBodiesChanged();
}

void Rigidbody::OnEnable() {
  PhysicsWorld::Get().AddBody(this);
}

void Rigidbody::OnDisable() {
  if (PhysicsWorld* w = PhysicsWorld::IfExists()) w->RemoveBody(this, true);
}

// The velocities must be read before body_ is overwritten, since afterwards velocity() and
// angularVelocity() answer from the saved fields. Binding a non-null body pushes nothing into it
// here.
void Rigidbody::BindBody(btRigidBody* body) {
  if (!body && body_) {
    // Leaving the world: keep the motion for when it comes back.
    velocity_ = ToGlm(body_->getLinearVelocity());
    angularVelocity_ = ToGlm(body_->getAngularVelocity());
  }
  body_ = body;
}

void Rigidbody::Changed() {
  if (body_) PhysicsWorld::Get().Reconfigure(this);
}

void Rigidbody::SetMass(float m) {
  // Keeps mass_ above zero. Clamping before the comparison means that setting -1 twice
  // reconfigures the body at most once, as both calls store 1e-7.
  m = std::max(1e-7f, m);
  if (mass_ == m) return;
  mass_ = m;
  Changed();
}

// Unlike mass, drag only updates the field and does not call Changed, so the Bullet body is not
// reconfigured here.
void Rigidbody::SetDrag(float d) {
  drag_ = std::max(0.f, d);
}

void Rigidbody::SetAngularDrag(float d) {
  angularDrag_ = std::max(0.f, d);
}

void Rigidbody::SetUseGravity(bool value) {
  if (useGravity_ == value) return;
  useGravity_ = value;
  Changed();
}

void Rigidbody::SetIsKinematic(bool value) {
  if (isKinematic_ == value) return;
  // The flag is set before both calls below, so whatever they trigger reads the new kind.
  isKinematic_ = value;
  Collider::NoteBodyKindChanged();
  Changed();
}

void Rigidbody::SetConstraints(std::uint32_t c) {
  if (constraints_ == c) return;
  constraints_ = c;
  Changed();
}

glm::vec3 Rigidbody::velocity() const {
  return body_ ? ToGlm(body_->getLinearVelocity()) : velocity_;
}

// A kinematic body only stores the value and its Bullet velocity stays as it is. Setting zero does
// not wake a sleeping body, whereas a non-zero velocity must, because Bullet does not move
// sleeping bodies.
void Rigidbody::SetVelocity(const glm::vec3& v) {
  velocity_ = v;
  if (body_ && !isKinematic_) {
    body_->setLinearVelocity(ToBt(v));
    if (glm::dot(v, v) > 0.f) body_->activate(true);
  }
}

glm::vec3 Rigidbody::angularVelocity() const {
  return body_ ? ToGlm(body_->getAngularVelocity()) : angularVelocity_;
}

void Rigidbody::SetAngularVelocity(const glm::vec3& w) {
  angularVelocity_ = w;
  if (body_ && !isKinematic_) {
    body_->setAngularVelocity(ToBt(w));
    if (glm::dot(w, w) > 0.f) body_->activate(true);
  }
}

glm::vec3 Rigidbody::position() const {
  return body_ ? ToGlm(body_->getWorldTransform().getOrigin()) : transform()->position();
}

glm::quat Rigidbody::rotation() const {
  return body_ ? ToGlm(body_->getWorldTransform().getRotation()) : transform()->rotation();
}

// Common path of the force methods. `at` is a world-space point, or null to push through the
// centre without any spin. Bullet wants the offset from the body's origin in world axes, hence the
// subtraction without a rotation.
void Rigidbody::ApplyImpulseOrForce(const glm::vec3& force, const glm::vec3* at, ForceMode mode) {
  if (!body_ || isKinematic_) return;
  btVector3 rel = at ? ToBt(*at) - body_->getWorldTransform().getOrigin() : btVector3(0, 0, 0);
  btVector3 f = ToBt(force);
  body_->activate(true);
  switch (mode) {
    case ForceMode::Force:
      at ? body_->applyForce(f, rel) : body_->applyCentralForce(f);
      break;
    case ForceMode::Acceleration:
      // Bullet divides by the mass, so multiplying first cancels it: an acceleration of 3 on a
      // mass of 2 becomes a force of 6, which yields 3 again. VelocityChange does the same with an
      // impulse.
      at ? body_->applyForce(f * mass_, rel) : body_->applyCentralForce(f * mass_);
      break;
    case ForceMode::Impulse:
      at ? body_->applyImpulse(f, rel) : body_->applyCentralImpulse(f);
      break;
    case ForceMode::VelocityChange:
      at ? body_->applyImpulse(f * mass_, rel) : body_->applyCentralImpulse(f * mass_);
      break;
  }
}

void Rigidbody::AddForce(const glm::vec3& force, ForceMode mode) {
  ApplyImpulseOrForce(force, nullptr, mode);
}

void Rigidbody::AddRelativeForce(const glm::vec3& force, ForceMode mode) {
  // Turns the force from the body's axes to world axes, using the simulated rotation when there is
  // a body.
  ApplyImpulseOrForce(rotation() * force, nullptr, mode);
}

void Rigidbody::AddForceAtPosition(const glm::vec3& force, const glm::vec3& position,
                                   ForceMode mode) {
  ApplyImpulseOrForce(force, &position, mode);
}

void Rigidbody::AddTorque(const glm::vec3& torque, ForceMode mode) {
  if (!body_ || isKinematic_) return;
  body_->activate(true);
  btVector3 t = ToBt(torque);
  switch (mode) {
    case ForceMode::Force:
      body_->applyTorque(t);
      break;
    case ForceMode::Acceleration:
      body_->applyTorque(t * mass_);
      break;
    case ForceMode::Impulse:
      body_->applyTorqueImpulse(t);
      break;
    case ForceMode::VelocityChange:
      // Added straight to the spin, so neither mass nor inertia affects the result.
      body_->setAngularVelocity(body_->getAngularVelocity() + t);
      break;
  }
}

void Rigidbody::AddExplosionForce(float force, const glm::vec3& position, float radius,
                                  float upwardsModifier, ForceMode mode) {
  if (!body_ || isKinematic_) return;
  // The lowered centre serves for the distance as well as the direction, so upwardsModifier also
  // changes the falloff and which bodies are in reach.
  glm::vec3 centre = position - glm::vec3(0.f, upwardsModifier, 0.f);
  glm::vec3 d = this->position() - centre;
  float dist = glm::length(d);
  if (radius > 0.f && dist > radius) return;
  // With radius 10 and distance 4 the scale is 0.6, so a force of 100 pushes with 60. The return
  // above keeps the scale from going negative.
  float scale = radius > 0.f ? 1.f - dist / radius : 1.f;
  // At the centre itself there is no direction to normalise, so the push goes straight up instead
  // of dividing by zero.
  glm::vec3 dir = dist > 1e-6f ? d / dist : glm::vec3(0.f, 1.f, 0.f);
  ApplyImpulseOrForce(dir * force * scale, nullptr, mode);
}

// Without a body the transform moves at once. Otherwise the target waits for TakeMoveTarget, and a
// later call before then replaces it.
void Rigidbody::MovePosition(const glm::vec3& p) {
  if (!body_) {
    transform()->SetPosition(p);
    return;
  }
  hasMovePosition_ = true;
  movePosition_ = p;
}

void Rigidbody::MoveRotation(const glm::quat& q) {
  if (!body_) {
    transform()->SetRotation(q);
    return;
  }
  hasMoveRotation_ = true;
  moveRotation_ = glm::normalize(q);
}

// Hands over the pending targets and clears both flags, so a target is used once. `p` and `q` are
// written even when their flag is false and then hold an old or default value, so the caller must
// check the flags.
bool Rigidbody::TakeMoveTarget(glm::vec3& p, glm::quat& q, bool& hasPosition, bool& hasRotation) {
  hasPosition = hasMovePosition_;
  hasRotation = hasMoveRotation_;
  p = movePosition_;
  q = moveRotation_;
  hasMovePosition_ = hasMoveRotation_ = false;
  return hasPosition || hasRotation;
}

void Rigidbody::Sleep() {
  if (body_ && !isKinematic_) {
    // Velocities are cleared first, so a body woken later starts from rest instead of resuming its
    // old motion.
    body_->setLinearVelocity(btVector3(0, 0, 0));
    body_->setAngularVelocity(btVector3(0, 0, 0));
    body_->setActivationState(ISLAND_SLEEPING);
  }
}

void Rigidbody::WakeUp() {
  if (body_) body_->activate(true);
}

bool Rigidbody::IsSleeping() const {
  return body_ && !isKinematic_ && !body_->isActive();
}

}  // namespace engine
