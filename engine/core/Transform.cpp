/*
 * Keeps the tree of parents and children, works out world poses from local ones on demand, and
 * lists the transforms marked as moved for physics. The pose is stored in local values; each
 * WorkOut method derives one world value from them and the parent, caches it and sets its bit in
 * fresh_, which ForgetSubtree clears. World setters convert into the parent's space first. Setters
 * here call Touch() after changing a local value, and a new one must do the same.
 */
#include "engine/core/Transform.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Runtime.h"

namespace engine {

Transform::~Transform() {
  // Leaves a null in the list instead of a dangling pointer, so whoever reads the list has to skip
  // nulls.
  if (physicsMoved_)
    std::replace(movedPhysics().begin(), movedPhysics().end(), this,
                 static_cast<Transform*>(nullptr));
}

std::vector<Transform*>& Transform::movedPhysics() {
  // Never destroyed: transforms may outlive the statics at the end of the process.
  static auto* list = new std::vector<Transform*>();
  return *list;
}

void Transform::MarkPhysicsMoved() {
  physicsMoved_ = true;
  movedPhysics().push_back(this);
}

void Transform::AddPhysicsBelow(int delta) {
  for (Transform* t = this; t; t = t->parent_) t->physicsBelow_ += delta;
}

void Transform::TakeMovedPhysics(std::vector<Transform*>& out) {
  out.clear();
  // The swap hands the list over without copying and leaves the old storage of out for the next
  // round. Once the flags are cleared the destructor no longer looks for its pointer, so finish
  // with out before any transform in it is destroyed.
  out.swap(movedPhysics());
  for (Transform* t : out)
    if (t) t->physicsMoved_ = false;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
  // The last test refuses a parent from this transform's own subtree: that would close a cycle,
  // and walks up parent_ would never end.
  if (parent == parent_ || parent == this || (parent && parent->IsChildOf(this))) return;
  // Where it leaves; where it arrives is noted with the activation below.
  Runtime::NoteTreeChange(gameObject());
  // Read before the tree changes, while they still follow from the old parent.
  glm::vec3 worldPos = position();
  glm::quat worldRot = rotation();
  glm::vec3 worldScale = lossyScale();
  // What physics sits below moves with the subtree to its new parents.
  if (parent_ && physicsBelow_) parent_->AddPhysicsBelow(-physicsBelow_);
  // Moving a subtree with a count of 2 from A to B takes 2 from A and its ancestors and adds 2 to
  // B and its own; ancestors they share end unchanged.
  if (parent && physicsBelow_) parent->AddPhysicsBelow(physicsBelow_);
  if (parent_) std::erase(parent_->children_, this);
  parent_ = parent;
  ++parentChanges_;
  Touch();
  Runtime& rt = Runtime::Get();
  if (parent) {
    parent->children_.push_back(this);
    rt.MoveToScene(gameObject(), parent->gameObject()->scene());
  }
  if (worldPositionStays) {
    SetPosition(worldPos);
    SetRotation(worldRot);
    // A world scale of 4 under a parent scale of 2 gives a local 2. Where the parent's scale is 0
    // on an axis, the world scale is used as it is, which avoids dividing by zero.
    glm::vec3 ps = parent ? parent->lossyScale() : glm::vec3(1.f);
    localScale_ = glm::vec3(ps.x != 0 ? worldScale.x / ps.x : worldScale.x,
                            ps.y != 0 ? worldScale.y / ps.y : worldScale.y,
                            ps.z != 0 ? worldScale.z / ps.z : worldScale.z);
    Touch();
  }
  rt.OnActivationChanged(gameObject());
}

Transform* Transform::root() {
  Transform* t = this;
  while (t->parent_) t = t->parent_;
  return t;
}

Transform* Transform::GetChild(int index) const {
  if (index < 0 || index >= childCount()) return nullptr;
  return children_[static_cast<std::size_t>(index)];
}

Transform* Transform::Find(std::string_view path) const {
  const Transform* at = this;
  while (!path.empty()) {
    // Takes one name per turn: "Arm/Hand" finds Arm among the children, then Hand below it. The
    // first match is final, so a Hand under a second Arm is not found. An empty path returns null.
    std::size_t slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    const Transform* next = nullptr;
    for (Transform* c : at->children_)
      if (c->gameObject()->name() == part) {
        next = c;
        break;
      }
    if (!next) return nullptr;
    at = next;
    if (slash == std::string_view::npos) break;
    path.remove_prefix(slash + 1);
  }
  return at == this ? nullptr : const_cast<Transform*>(at);
}

int Transform::GetSiblingIndex() const {
  if (!parent_) return 0;
  auto& s = parent_->children_;
  return static_cast<int>(std::find(s.begin(), s.end(), this) - s.begin());
}

void Transform::SetSiblingIndex(int index) {
  if (!parent_) return;
  auto& s = parent_->children_;
  const auto at = std::find(s.begin(), s.end(), this) - s.begin();
  std::erase(s, this);
  // The index counts places in the list without this transform: moving A to 1 in A, B, C leaves B,
  // C and gives B, A, C. SetAsLastSibling relies on the clamp to turn its huge index into the end.
  index = std::clamp(index, 0, static_cast<int>(s.size()));
  s.insert(s.begin() + index, this);
  // The order of children is the order of look-ups in them and of UI walks.
  if (at != index) Runtime::TouchLookups(gameObject());
}

void Transform::SetAsLastSibling() {
  SetSiblingIndex(1 << 30);
}
void Transform::SetAsFirstSibling() {
  SetSiblingIndex(0);
}

void Transform::ForgetSubtree() const {
  fresh_ = 0;
  for (const Transform* c : children_) c->ForgetWorldPose();
}

std::uint64_t Transform::WorkOutChainStamp() const {
  // Takes the larger of the two, so a change higher up shows here too: a stamp of 5 under a chain
  // stamp of 9 gives 9.
  chainStamp_ = parent_ ? std::max(stamp_, parent_->chainChangeStamp()) : stamp_;
  fresh_ |= kChain;
  return chainStamp_;
}

bool Transform::IsChildOf(const Transform* ancestor) const {
  // The walk starts at this transform, so it counts as a child of itself, which SetParent also
  // relies on. A null ancestor gives false.
  for (const Transform* t = this; t; t = t->parent_)
    if (t == ancestor) return true;
  return false;
}

glm::vec3 Transform::localEulerAngles() const {
  return Quaternion::EulerAngles(localRotation_);
}
void Transform::SetLocalEulerAngles(const glm::vec3& d) {
  localRotation_ = Quaternion::Euler(d);
  Touch();
}

const glm::mat4& Transform::WorkOutMatrix() const {
  // A point is scaled, then rotated, then moved: with scale 2, no rotation and position (1,0,0),
  // local (1,0,0) lands on (3,0,0).
  glm::mat4 local = glm::translate(glm::mat4(1.f), localPosition_) *
                    glm::mat4_cast(localRotation_) * glm::scale(glm::mat4(1.f), localScale_);
  worldMatrix_ = parent_ ? parent_->worldMatrix() * local : local;
  fresh_ |= kMatrix;
  return worldMatrix_;
}

const glm::mat4& Transform::WorkOutInverse() const {
  worldInverse_ = glm::inverse(worldMatrix());
  fresh_ |= kInverse;
  return worldInverse_;
}

glm::vec3 Transform::WorkOutPosition() const {
  // Its own rotation and scale do not move its origin, so the parent's matrix is enough and its
  // own need not be built.
  worldPosition_ =
      parent_ ? glm::vec3(parent_->worldMatrix() * glm::vec4(localPosition_, 1.f)) : localPosition_;
  fresh_ |= kPosition;
  return worldPosition_;
}

void Transform::SetPosition(const glm::vec3& p) {
  localPosition_ = parent_ ? glm::vec3(parent_->worldToLocalMatrix() * glm::vec4(p, 1.f)) : p;
  Touch();
}

glm::quat Transform::WorkOutRotation() const {
  worldRotation_ = parent_ ? glm::normalize(parent_->rotation() * localRotation_) : localRotation_;
  fresh_ |= kRotation;
  return worldRotation_;
}

void Transform::SetRotation(const glm::quat& q) {
  localRotation_ = glm::normalize(parent_ ? glm::inverse(parent_->rotation()) * q : q);
  Touch();
}

glm::vec3 Transform::eulerAngles() const {
  return Quaternion::EulerAngles(rotation());
}
void Transform::SetEulerAngles(const glm::vec3& d) {
  SetRotation(Quaternion::Euler(d));
}

glm::vec3 Transform::WorkOutScale() const {
  // Multiplied axis by axis, so it is only approximate for a rotated child of an unevenly scaled
  // parent.
  lossyScale_ = parent_ ? parent_->lossyScale() * localScale_ : localScale_;
  fresh_ |= kScale;
  return lossyScale_;
}

void Transform::SetPositionAndRotation(const glm::vec3& p, const glm::quat& q) {
  SetPosition(p);
  SetRotation(q);
}

glm::vec3 Transform::forward() const {
  return rotation() * Vector3::forward;
}
glm::vec3 Transform::right() const {
  return rotation() * Vector3::right;
}
glm::vec3 Transform::up() const {
  return rotation() * Vector3::up;
}

void Transform::SetForward(const glm::vec3& direction) {
  // The test is on the squared length: a direction shorter than 1e-6 is ignored and the rotation
  // stays.
  if (Vector3::SqrMagnitude(direction) < 1e-12f) return;
  SetRotation(Quaternion::LookRotation(direction, Vector3::up));
}

glm::vec3 Transform::TransformPoint(const glm::vec3& p) const {
  // The w of 1 lets the translation apply. TransformVector passes 0 to leave it out but keeps the
  // scale, and TransformDirection only rotates, so the length is kept.
  return glm::vec3(localToWorldMatrix() * glm::vec4(p, 1.f));
}
glm::vec3 Transform::InverseTransformPoint(const glm::vec3& p) const {
  return glm::vec3(worldToLocalMatrix() * glm::vec4(p, 1.f));
}
glm::vec3 Transform::TransformDirection(const glm::vec3& d) const {
  return rotation() * d;
}
glm::vec3 Transform::InverseTransformDirection(const glm::vec3& d) const {
  return glm::inverse(rotation()) * d;
}
glm::vec3 Transform::TransformVector(const glm::vec3& v) const {
  return glm::vec3(localToWorldMatrix() * glm::vec4(v, 0.f));
}
glm::vec3 Transform::InverseTransformVector(const glm::vec3& v) const {
  return glm::vec3(worldToLocalMatrix() * glm::vec4(v, 0.f));
}

void Transform::Translate(const glm::vec3& delta, Space space) {
  SetPosition(position() + (space == Space::Self ? rotation() * delta : delta));
}

void Transform::Rotate(const glm::vec3& euler, Space space) {
  glm::quat q = Quaternion::Euler(euler);
  if (space == Space::Self) {
    // Quaternion products depend on order: q on the right turns about the transform's own axes, q
    // on the left, as in the other branch, about the world's.
    localRotation_ = glm::normalize(localRotation_ * q);
    Touch();
  } else
    SetRotation(q * rotation());
}

void Transform::Rotate(const glm::vec3& axis, float degrees, Space space) {
  glm::quat q = Quaternion::AngleAxis(degrees, axis);
  if (space == Space::Self) {
    localRotation_ = glm::normalize(localRotation_ * q);
    Touch();
  } else
    SetRotation(q * rotation());
}

void Transform::RotateAround(const glm::vec3& point, const glm::vec3& axis, float degrees) {
  glm::quat q = Quaternion::AngleAxis(degrees, axis);
  // From (2,0,0) around (1,0,0) by 180 degrees about y, the offset (1,0,0) becomes (-1,0,0) and
  // the position (0,0,0). The next line turns the transform by the same q, so it keeps the same
  // side towards the point.
  SetPosition(point + q * (position() - point));
  SetRotation(q * rotation());
}

void Transform::LookAt(const glm::vec3& worldPoint, const glm::vec3& worldUp) {
  glm::vec3 d = worldPoint - position();
  if (Vector3::SqrMagnitude(d) < 1e-12f) return;
  SetRotation(Quaternion::LookRotation(d, worldUp));
}

void Transform::LookAt(const Transform* target, const glm::vec3& worldUp) {
  if (target) LookAt(target->position(), worldUp);
}

}  // namespace engine
