#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Component.h"

namespace engine {

enum class Space { Self, World };

// Position, rotation and scale relative to the parent, and the ordered children.
// Left-handed, y up, z forward, x right; Euler angles in degrees, applied Z, then X, then Y.
class Transform : public Component {
 public:
  ~Transform() override;

  Transform* parent() const { return parent_; }
  // Keeps the world pose by default, as a mainstream engine does.
  void SetParent(Transform* parent, bool worldPositionStays = true);
  Transform* root();
  int childCount() const { return static_cast<int>(children_.size()); }
  // Null when out of range.
  Transform* GetChild(int index) const;
  const std::vector<Transform*>& children() const { return children_; }
  // A direct child by name, or a path "a/b/c" of them; inactive children included.
  Transform* Find(std::string_view path) const;
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsLastSibling();
  void SetAsFirstSibling();
  bool IsChildOf(const Transform* ancestor) const;

  glm::vec3 localPosition() const { return localPosition_; }
  void SetLocalPosition(const glm::vec3& p) {
    localPosition_ = p;
    Touch();
  }
  glm::quat localRotation() const { return localRotation_; }
  void SetLocalRotation(const glm::quat& q) {
    localRotation_ = glm::normalize(q);
    Touch();
  }
  glm::vec3 localScale() const { return localScale_; }
  void SetLocalScale(const glm::vec3& s) {
    localScale_ = s;
    Touch();
  }
  glm::vec3 localEulerAngles() const;
  void SetLocalEulerAngles(const glm::vec3& degrees);

  glm::vec3 position() const { return (fresh_ & kPosition) ? worldPosition_ : WorkOutPosition(); }
  void SetPosition(const glm::vec3& p);
  glm::quat rotation() const { return (fresh_ & kRotation) ? worldRotation_ : WorkOutRotation(); }
  void SetRotation(const glm::quat& q);
  glm::vec3 eulerAngles() const;
  void SetEulerAngles(const glm::vec3& degrees);
  glm::vec3 lossyScale() const { return (fresh_ & kScale) ? lossyScale_ : WorkOutScale(); }
  void SetPositionAndRotation(const glm::vec3& p, const glm::quat& q);

  glm::vec3 forward() const;
  glm::vec3 right() const;
  glm::vec3 up() const;
  // Turns so that forward points along `direction` (ignored when zero).
  void SetForward(const glm::vec3& direction);

  glm::mat4 localToWorldMatrix() const { return worldMatrix(); }
  glm::mat4 worldToLocalMatrix() const { return worldInverse(); }
  glm::vec3 TransformPoint(const glm::vec3& p) const;
  glm::vec3 InverseTransformPoint(const glm::vec3& p) const;
  glm::vec3 TransformDirection(const glm::vec3& d) const;
  glm::vec3 InverseTransformDirection(const glm::vec3& d) const;
  glm::vec3 TransformVector(const glm::vec3& v) const;
  glm::vec3 InverseTransformVector(const glm::vec3& v) const;

  void Translate(const glm::vec3& delta, Space space = Space::Self);
  void Rotate(const glm::vec3& eulerDegrees, Space space = Space::Self);
  void Rotate(const glm::vec3& axis, float degrees, Space space = Space::Self);
  void RotateAround(const glm::vec3& point, const glm::vec3& axis, float degrees);
  void LookAt(const glm::vec3& worldPoint, const glm::vec3& worldUp = {0, 1, 0});
  void LookAt(const Transform* target, const glm::vec3& worldUp = {0, 1, 0});

  // Change stamps, so that systems mirroring poses (physics) re-sync only what moved: every
  // change of a local pose, scale or parent takes the next value of a process-wide counter.
  // A world pose has changed when any stamp along the parent chain is newer than the last look.
  static std::uint64_t changeCounter() { return changeCounter_; }
  std::uint64_t changeStamp() const { return stamp_; }
  std::uint64_t chainChangeStamp() const {
    return (fresh_ & kChain) ? chainStamp_ : WorkOutChainStamp();
  }
  // Counts a change that is not a pose (an object's layer) so that mirrors look again.
  static void NoteChange() { ++changeCounter_; }
  // Moves on with every new parent of an existing transform, so that what is found up the
  // parents (a collider's body) can be kept until the hierarchy changes.
  static std::uint64_t parentChanges() { return parentChanges_; }

  // For the physics mirror: how many colliders and bodies of the physics world sit on this
  // transform or below it (kept by the world). A change of pose, scale, parent or layer where
  // any sit puts the transform on the list of moved physics transforms, once until the world
  // takes the list; a change where none sit costs the world nothing.
  int physicsBelow() const { return physicsBelow_; }
  void AddPhysicsBelow(int delta);
  void NotePhysicsChange() {
    if (physicsBelow_ > 0 && !physicsMoved_) MarkPhysicsMoved();
  }
  // Hands over the moved list (entries of transforms freed since are null) and starts a new one;
  // `out`'s old storage is reused, so steady frames allocate nothing.
  static void TakeMovedPhysics(std::vector<Transform*>& out);
  static bool AnyPhysicsMoved() { return !movedPhysics().empty(); }

 private:
  void Touch() {
    stamp_ = ++changeCounter_;
    ForgetWorldPose();
    NotePhysicsChange();
  }
  // World values are worked out on first read and kept until this transform or one above it
  // changes: the physics mirror and the bots read the same poses many times a frame. Each is
  // worked out from the parent's kept value with the same expression as ever, so a kept value
  // is the very number a fresh walk up the chain would give.
  enum : std::uint8_t {
    kMatrix = 1,
    kInverse = 2,
    kPosition = 4,
    kRotation = 8,
    kScale = 16,
    kChain = 32,
  };
  // A child's values are made from its parent's, so a transform holding any value has parents
  // holding some: forgetting can stop at a transform that holds none, its subtree holds none.
  void ForgetWorldPose() const {
    if (fresh_) ForgetSubtree();
  }
  void ForgetSubtree() const;
  const glm::mat4& worldMatrix() const {
    return (fresh_ & kMatrix) ? worldMatrix_ : WorkOutMatrix();
  }
  const glm::mat4& worldInverse() const {
    return (fresh_ & kInverse) ? worldInverse_ : WorkOutInverse();
  }
  const glm::mat4& WorkOutMatrix() const;
  const glm::mat4& WorkOutInverse() const;
  glm::vec3 WorkOutPosition() const;
  glm::quat WorkOutRotation() const;
  glm::vec3 WorkOutScale() const;
  std::uint64_t WorkOutChainStamp() const;
  void MarkPhysicsMoved();
  static std::vector<Transform*>& movedPhysics();
  static inline std::uint64_t changeCounter_ = 0;
  static inline std::uint64_t parentChanges_ = 0;
  std::uint64_t stamp_ = 0;
  int physicsBelow_ = 0;
  bool physicsMoved_ = false;
  friend class GameObject;
  friend class Runtime;
  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
  glm::vec3 localPosition_{0.f};
  glm::quat localRotation_{1.f, 0.f, 0.f, 0.f};
  glm::vec3 localScale_{1.f};
  // Which of the kept world values below are good (k* bits); none at first.
  mutable std::uint8_t fresh_ = 0;
  mutable glm::mat4 worldMatrix_{1.f};
  mutable glm::mat4 worldInverse_{1.f};
  mutable glm::vec3 worldPosition_{0.f};
  mutable glm::quat worldRotation_{1.f, 0.f, 0.f, 0.f};
  mutable glm::vec3 lossyScale_{1.f};
  mutable std::uint64_t chainStamp_ = 0;
};

}  // namespace engine
