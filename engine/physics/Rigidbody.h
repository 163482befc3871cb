#pragma once

#include <cstdint>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Component.h"

class btRigidBody;

namespace engine {

enum class ForceMode { Force, Acceleration, Impulse, VelocityChange };

enum RigidbodyConstraints : std::uint32_t {
  kFreezeNone = 0,
  kFreezePositionX = 1u << 1,
  kFreezePositionY = 1u << 2,
  kFreezePositionZ = 1u << 3,
  kFreezeRotationX = 1u << 4,
  kFreezeRotationY = 1u << 5,
  kFreezeRotationZ = 1u << 6,
  kFreezePosition = kFreezePositionX | kFreezePositionY | kFreezePositionZ,
  kFreezeRotation = kFreezeRotationX | kFreezeRotationY | kFreezeRotationZ,
  kFreezeAll = kFreezePosition | kFreezeRotation,
};

// Kept for the scenes that set it; every dynamic body whose shape collider is centred on its
// object is stepped with continuous collision detection whatever the mode, so a fast body never
// passes through a thin wall (Bullet sweeps only plain convex shapes, not offset ones).
enum class CollisionDetectionMode {
  Discrete,
  Continuous,
  ContinuousDynamic,
  ContinuousSpeculative
};

// A simulated body. Stepped in fixed steps of Time::fixedDeltaTime; its pose is written back to
// the transform after each step, and a transform moved by hand moves the body before the next.
// Velocities are in units (radians for angular) per second. Forces of mode Force and
// Acceleration act during the next step; Impulse and VelocityChange change the velocity at once.
// A body out of the world (inactive object) keeps its velocity and ignores forces.
class Rigidbody : public Component {
 public:
  Rigidbody();
  ~Rigidbody() override;

  float mass() const { return mass_; }
  void SetMass(float m);
  float drag() const { return drag_; }
  void SetDrag(float d);
  float angularDrag() const { return angularDrag_; }
  void SetAngularDrag(float d);
  bool useGravity() const { return useGravity_; }
  void SetUseGravity(bool value);
  bool isKinematic() const { return isKinematic_; }
  void SetIsKinematic(bool value);
  std::uint32_t constraints() const { return constraints_; }
  void SetConstraints(std::uint32_t c);
  CollisionDetectionMode collisionDetectionMode() const { return ccdMode_; }
  void SetCollisionDetectionMode(CollisionDetectionMode m) { ccdMode_ = m; }

  glm::vec3 velocity() const;
  void SetVelocity(const glm::vec3& v);
  glm::vec3 angularVelocity() const;
  void SetAngularVelocity(const glm::vec3& w);
  glm::vec3 position() const;
  glm::quat rotation() const;

  void AddForce(const glm::vec3& force, ForceMode mode = ForceMode::Force);
  void AddRelativeForce(const glm::vec3& force, ForceMode mode = ForceMode::Force);
  void AddTorque(const glm::vec3& torque, ForceMode mode = ForceMode::Force);
  void AddForceAtPosition(const glm::vec3& force, const glm::vec3& position,
                          ForceMode mode = ForceMode::Force);
  // A push away from `position` that falls off linearly to nothing at `radius` (no falloff when
  // the radius is 0); `upwardsModifier` lowers the apparent centre to lift the body.
  void AddExplosionForce(float force, const glm::vec3& position, float radius,
                         float upwardsModifier = 0.f, ForceMode mode = ForceMode::Force);
  // Moves the body in the next step (a kinematic body pushes what it meets on the way).
  void MovePosition(const glm::vec3& position);
  void MoveRotation(const glm::quat& rotation);
  void Sleep();
  void WakeUp();
  bool IsSleeping() const;

  void OnEnable() override;
  void OnDisable() override;

  // ---- for the physics world -------------------------------------------------------------
  btRigidBody* body() const { return body_; }
  void BindBody(btRigidBody* body);  // null when the body leaves the world
  bool TakeMoveTarget(glm::vec3& position, glm::quat& rotation, bool& hasPosition,
                      bool& hasRotation);
  glm::vec3 preStepVelocity() const { return preStepVelocity_; }
  void SetPreStepVelocity(const glm::vec3& v) { preStepVelocity_ = v; }

 private:
  void Changed();
  void ApplyImpulseOrForce(const glm::vec3& force, const glm::vec3* at, ForceMode mode);

  float mass_ = 1.f;
  float drag_ = 0.f;
  float angularDrag_ = 0.05f;
  bool useGravity_ = true;
  bool isKinematic_ = false;
  std::uint32_t constraints_ = kFreezeNone;
  CollisionDetectionMode ccdMode_ = CollisionDetectionMode::Discrete;
  glm::vec3 velocity_{0.f};
  glm::vec3 angularVelocity_{0.f};
  glm::vec3 preStepVelocity_{0.f};
  bool hasMovePosition_ = false;
  bool hasMoveRotation_ = false;
  glm::vec3 movePosition_{0.f};
  glm::quat moveRotation_{1.f, 0.f, 0.f, 0.f};
  btRigidBody* body_ = nullptr;  // owned by the physics world
};

}  // namespace engine
