#pragma once

#include <cstdint>
#include <memory>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/physics/Bounds.h"
#include "engine/physics/Rigidbody.h"

class btCollisionShape;

namespace engine {

// Base of the box, sphere and capsule colliders. A collider follows its object's transform:
// the world pose and the lossy scale are copied into the physics world before each physics step
// and before each query. It is in the world only while it is enabled and its object is active.
//
// Contacts: the first enabled non-trigger collider on a Rigidbody's own object is that body's
// shape; every other collider (triggers, colliders of child objects) is a separate object that
// follows its transform and counts as part of the nearest Rigidbody among its parents
// (`attachedRigidbody`). Colliders that share a body never touch each other.
//
// When a collider leaves the world (disabled, its object deactivated, destroyed), every contact
// it had ends: OnTriggerExit / OnCollisionExit are delivered at once to the objects on both sides
// that are still active (so an object that was switched off hears nothing, the one it touched
// does). A collider freed by a runtime reset leaves silently.
class Collider : public Component {
 public:
  ~Collider() override;

  glm::vec3 center() const { return center_; }
  void SetCenter(const glm::vec3& c);
  bool isTrigger() const { return isTrigger_; }
  void SetIsTrigger(bool value);

  // The Rigidbody on this object or the nearest one among its parents; null when none. Known
  // without a climb until something changes that could alter it (a body made or freed, a new
  // parent anywhere); other objects coming and going, as they do all through a fight, keep it.
  // Asked for every candidate pair of every step, so the kept answer is read inline.
  Rigidbody* attachedRigidbody() const {
    if (bodyEpoch_ == BodyEpoch() && !(body_ && body_->IsFreed()) && !IsFreed()) return body_;
    return FindBody();
  }
  // For Rigidbody: a body was made or is being freed.
  static void NoteBodiesChanged() { ++bodiesChanged_; }
  // For Rigidbody: a body became kinematic or stopped being so.
  static void NoteBodyKindChanged() { ++kindChanges_; }
  // Moves on with every change that could alter a collider's body (a body made or freed, a
  // new parent anywhere).
  static std::uint64_t BodyEpoch() { return bodiesChanged_ + Transform::parentChanges(); }
  // Moves on with every change of a trigger flag or of a body's kind.
  static std::uint64_t kindChanges() { return kindChanges_; }
  // The world-space box around the collider.
  Bounds bounds() const;
  // The point of the collider nearest `point` (world space); `point` itself when inside.
  glm::vec3 ClosestPoint(const glm::vec3& point) const;
  bool ContainsPoint(const glm::vec3& point) const;

  void OnEnable() override;
  void OnDisable() override;

  // ---- for the physics world -------------------------------------------------------------
  // The primitive in the collider's frame (centred, rotated with the object), sized for `scale`.
  virtual std::unique_ptr<btCollisionShape> CreateShape(const glm::vec3& scale) const = 0;
  // Nearest point to `p` (collider frame) on or in the primitive.
  virtual glm::vec3 ClosestPointLocal(const glm::vec3& p, const glm::vec3& scale) const = 0;
  // Half size of the box around the primitive (collider frame).
  virtual glm::vec3 HalfExtentsLocal(const glm::vec3& scale) const = 0;
  // World position of the collider frame's origin (the scaled centre).
  glm::vec3 WorldCenter() const;
  // Moves on with every change of size, centre or trigger flag: the world keeps a collider's
  // Bullet shapes across a trip out of the world and back only while this is unchanged.
  std::uint64_t shapeVersion() const { return shapeVersion_; }

 protected:
  // Sizes changed: the world rebuilds the shape.
  void ShapeChanged();

 private:
  glm::vec3 center_{0.f};
  bool isTrigger_ = false;
  std::uint64_t shapeVersion_ = 1;
  // Valid while no body was made or freed and no parent changed since it was found (both
  // counters only grow, so their sum moves on with either), and while the body found is not
  // torn down: a freed body is passed by until its memory goes, which counts as a change.
  Rigidbody* FindBody() const;
  static inline std::uint64_t bodiesChanged_ = 1;
  static inline std::uint64_t kindChanges_ = 0;
  mutable Rigidbody* body_ = nullptr;
  mutable std::uint64_t bodyEpoch_ = 0;
};

}  // namespace engine
