/*
 * Walks agents over their navigation mesh. A frame step goes through a copy of the list of enabled
 * agents; each one first checks its mesh and its object for changes, then spends its speed on the
 * corners of its path, turns, and writes the object's position. Planning fills the corner list and
 * walking moves an index along it, so both rest on the agent having been placed on the current
 * mesh. Whatever breaks that placement drops the path, and a plan can then be made again from the
 * new spot.
 */
#include "engine/navigation/NavMeshAgent.h"

#include <algorithm>
#include <cmath>
#include <type_traits>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/ProcessStatics.h"
#include "engine/core/ReusableSnapshot.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/navigation/NavMeshData.h"

namespace engine {

// polyRef_ is declared as a plain unsigned int, so a Detour built with 64-bit refs must stop the
// compile here instead of having its refs cut short.
static_assert(std::is_same_v<dtPolyRef, unsigned int>, "agents store Detour's 32-bit refs");

namespace {
// Closer than this counts as there.
constexpr float kArrive = 1e-3f;
// A hand move smaller than this (squared) is float noise from the object's own transform.
constexpr float kMovedSq = 1e-8f;
// Farther than this from a corner after sliding toward it means the mesh blocked the way.
constexpr float kBlocked = 0.05f;

// A function-local static, so the list exists whenever it is first asked for, whatever order the
// translation units are initialized in.
std::vector<Ref<NavMeshAgent>>& agents() {
  static std::vector<Ref<NavMeshAgent>> list;
  return list;
}

const bool registered = [] {
  Runtime::RegisterSystem(FramePhase::Advance, "navigation",
                          [] { NavMeshAgent::AdvanceAll(Time::deltaTime); });
  return ProcessStatics::Register([] { agents().clear(); });
}();

const glm::vec3 kSnapExtents(NavMesh::kSnapHorizontal, NavMesh::kSnapVertical,
                             NavMesh::kSnapHorizontal);

bool Finite(const glm::vec3& v) {
  return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

// Drops null entries along with the agent, so the list also sheds dead references whenever an
// agent comes or goes.
void Unlist(const NavMeshAgent* agent) {
  auto& list = agents();
  list.erase(std::remove_if(list.begin(), list.end(),
                            [agent](const Ref<NavMeshAgent>& r) { return !r || r == agent; }),
             list.end());
}
}  // namespace

// Unlisting first keeps one entry per agent; two would advance it twice a frame. A failed
// placement is not an error here, since SyncWithWorld tries again each frame.
void NavMeshAgent::OnEnable() {
  Unlist(this);
  agents().emplace_back(this);
  Place(transform()->position() - Vector3::up * baseOffset);
}

void NavMeshAgent::OnDisable() {
  Unlist(this);
  ResetPath();
  placed_ = false;
}

void NavMeshAgent::OnDestroy() {
  Unlist(this);
}

void NavMeshAgent::SetAgentTypeID(int id) {
  if (id == agentTypeID_) return;
  agentTypeID_ = id;
  ResetPath();
  placed_ = false;
  if (isActiveAndEnabled()) Place(transform()->position() - Vector3::up * baseOffset);
}

// A polygon ref means something just in the mesh it came from, so the generation is compared too:
// after a rebuild this reads false even before SyncWithWorld has cleared placed_.
bool NavMeshAgent::isOnNavMesh() const {
  if (!placed_ || !isActiveAndEnabled()) return false;
  const NavMeshData* d = NavMesh::DataFor(agentTypeID_);
  return d && d->generation() == meshGeneration_;
}

// On failure the agent is left unplaced with its old position_. The path is not touched, so a
// caller whose corners no longer fit must reset it first.
bool NavMeshAgent::Place(const glm::vec3& point) {
  placed_ = false;
  const NavMeshData* d = NavMesh::DataFor(agentTypeID_);
  dtPolyRef ref = 0;
  glm::vec3 onMesh;
  if (!d || !Finite(point) || !d->FindNearest(point, kSnapExtents, areaMask, ref, onMesh))
    return false;
  placed_ = true;
  meshGeneration_ = d->generation();
  polyRef_ = ref;
  position_ = onMesh;
  if (updatePosition) WriteTransform();
  return true;
}

void NavMeshAgent::SyncWithWorld() {
  if (!isActiveAndEnabled()) return;
  if (placed_ && !isOnNavMesh()) placed_ = false;  // the mesh was rebuilt or removed
  glm::vec3 object = transform()->position();
  // The threshold is a squared distance: 1e-8 is a move of 0.0001 units. With updatePosition off
  // the object is expected to part from the agent, so the difference is ignored.
  bool moved = placed_ && updatePosition && Vector3::SqrMagnitude(object - written_) > kMovedSq;
  if (placed_ && !moved) return;
  // Read before ResetPath clears it. The reset also zeroes the speed, so a re-planned agent starts
  // from rest, and if placing or planning fails the old path is gone.
  bool hadPath = hasPath_;
  glm::vec3 goal = destination_;
  ResetPath();
  if (Place(object - Vector3::up * baseOffset) && hadPath) PlanTo(goal);
}

// Synchronizing first makes the plan start from where the object is now, even if it was moved or
// the mesh was rebuilt since the last frame.
bool NavMeshAgent::SetDestination(const glm::vec3& target) {
  SyncWithWorld();
  return PlanTo(target);
}

bool NavMeshAgent::PlanTo(const glm::vec3& target) {
  if (!isOnNavMesh() || !Finite(target)) return false;
  const NavMeshData* d = NavMesh::DataFor(agentTypeID_);
  dtPolyRef endRef = 0;
  glm::vec3 end;
  if (!d->FindNearest(target, kSnapExtents, areaMask, endRef, end)) return false;
  // Planned into spare storage, so a failed plan keeps the path and neither allocates once warm.
  std::vector<glm::vec3>& corners = plannedCorners_;
  NavMeshPathStatus status = d->FindPath(polyRef_, position_, endRef, end, areaMask, corners);
  if (status == NavMeshPathStatus::PathInvalid) return false;
  // The requested point is kept, not the mesh point found for it, so a later re-plan looks for the
  // nearest point afresh. The current speed is also kept across a change of destination.
  destination_ = target;
  // The first corner is where the agent stands.
  if (corners.size() > 1) corners.erase(corners.begin());
  // The swap hands the old corners' storage to the next plan. A lone corner was not erased above,
  // so front() below has something to read.
  corners_.swap(corners);
  next_ = 0;
  hasPath_ = true;
  pathStatus_ = status;
  direction_ = Vector3::Normalize(corners_.front() - position_);
  return true;
}

glm::vec3 NavMeshAgent::destination() const {
  return hasPath_ ? destination_ : position_;
}

// With the agent at (0,0,0) and corners (3,0,0) and (3,0,4) left, this gives 3 + 4 = 7.
float NavMeshAgent::CornersLength() const {
  if (!hasPath_ || next_ >= corners_.size()) return 0.f;
  float length = glm::length(corners_[next_] - position_);
  for (std::size_t i = next_ + 1; i < corners_.size(); ++i)
    length += glm::length(corners_[i] - corners_[i - 1]);
  return length;
}

float NavMeshAgent::remainingDistance() const {
  return CornersLength();
}

glm::vec3 NavMeshAgent::steeringTarget() const {
  return hasPath_ && next_ < corners_.size() ? corners_[next_] : position_;
}

void NavMeshAgent::SetVelocity(const glm::vec3& v) {
  if (Finite(v)) currentSpeed_ = glm::length(v);
}

glm::vec3 NavMeshAgent::desiredVelocity() const {
  if (!hasPath_ || isStopped || CornersLength() - stoppingDistance <= kArrive) return Vector3::zero;
  return Vector3::Normalize(steeringTarget() - position_) * std::max(speed, 0.f);
}

NavMeshPath NavMeshAgent::path() const {
  NavMeshPath p;
  if (!hasPath_) return p;
  p.status = pathStatus_;
  p.corners.push_back(position_);
  p.corners.insert(p.corners.end(), corners_.begin() + static_cast<std::ptrdiff_t>(next_),
                   corners_.end());
  return p;
}

// The point is taken at mesh level: baseOffset is not subtracted as it is when placing from the
// object's position.
bool NavMeshAgent::Warp(const glm::vec3& position) {
  ResetPath();
  return Place(position);
}

void NavMeshAgent::ResetPath() {
  hasPath_ = false;
  corners_.clear();
  next_ = 0;
  pathStatus_ = NavMeshPathStatus::PathInvalid;
  currentSpeed_ = 0.f;
  direction_ = Vector3::zero;
}

void NavMeshAgent::AdvanceAll(float dt) {
  if (!(dt > 0.f)) return;
  // A copy: nothing here should change the list, but a hook run by the engine might.
  ReusableSnapshot<Ref<NavMeshAgent>> list(agents());
  for (const Ref<NavMeshAgent>& r : list) {
    NavMeshAgent* a = r.get();
    // The copy can still hold agents that were disabled or began dying earlier in this same loop.
    if (!a || a->IsDestroying() || a->gameObject()->IsDestroying() || !a->isActiveAndEnabled())
      continue;
    a->Advance(dt);
  }
}

void NavMeshAgent::Advance(float dt) {
  SyncWithWorld();
  if (!placed_) return;
  if (hasPath_) {
    float toStop = CornersLength() - stoppingDistance;
    if (toStop > kArrive && next_ < corners_.size()) {
      // The braking limit comes from v² = 2as. At acceleration 8 with 1 unit left it is 4, above
      // the default speed of 3.5; with 0.5 left it is about 2.83 and slows the agent.
      float top = isStopped ? 0.f : std::max(speed, 0.f);
      if (autoBraking && acceleration > 0.f)
        top = std::min(top, std::sqrt(2.f * acceleration * toStop));
      currentSpeed_ =
          acceleration > 0.f ? Mathf::MoveTowards(currentSpeed_, top, acceleration * dt) : top;
      Walk(std::min(currentSpeed_ * dt, toStop));
    }
    // hasPath_ is tested again because Walk may have dropped the path. Inside the stopping
    // distance the agent halts but keeps its path.
    if (hasPath_ && (next_ >= corners_.size() || CornersLength() - stoppingDistance <= kArrive))
      currentSpeed_ = 0.f;
    // The end of the path itself: arrived.
    if (hasPath_ && next_ >= corners_.size()) ResetPath();
  }
  Turn(dt);
  if (updatePosition) WriteTransform();
}

// Spends the distance across corners: with 1 unit to go and a corner 0.4 away, the agent passes it
// and walks 0.6 toward the next. Advance has just synchronized the agent, so the mesh is there.
void NavMeshAgent::Walk(float distance) {
  const NavMeshData* d = NavMesh::DataFor(agentTypeID_);
  while (distance > 0.f && next_ < corners_.size()) {
    glm::vec3 corner = corners_[next_];
    glm::vec3 delta = corner - position_;
    float length = glm::length(delta);
    direction_ = Vector3::Normalize(delta);
    if (length > distance) {
      position_ =
          d->MoveAlongSurface(polyRef_, position_, position_ + delta / length * distance, areaMask);
      return;
    }
    glm::vec3 reached = d->MoveAlongSurface(polyRef_, position_, corner, areaMask);
    // Compared in the horizontal plane, since the height follows the surface and may differ from
    // the corner's. Returning after the re-plan leaves the rest of this frame's distance unused.
    if (glm::length(glm::vec2(reached.x - corner.x, reached.z - corner.z)) > kBlocked) {
      // The mesh no longer lets the agent along its corners: plan again from here.
      position_ = reached;
      glm::vec3 goal = destination_;
      ResetPath();
      PlanTo(goal);
      return;
    }
    position_ = glm::vec3(corner.x, reached.y, corner.z);
    distance -= length;
    ++next_;
  }
}

void NavMeshAgent::Turn(float dt) {
  // Standing agents keep their facing. Height is dropped from the direction so slopes do not tilt
  // the object, and a nearly vertical direction gives no heading to turn to.
  if (!updateRotation || currentSpeed_ <= 0.f) return;
  glm::vec3 flat(direction_.x, 0.f, direction_.z);
  if (Vector3::SqrMagnitude(flat) < 1e-8f) return;
  Transform* t = transform();
  t->SetRotation(Quaternion::RotateTowards(t->rotation(), Quaternion::LookRotation(flat),
                                           std::max(angularSpeed, 0.f) * dt));
}

void NavMeshAgent::WriteTransform() {
  Transform* t = transform();
  t->SetPosition(position_ + Vector3::up * baseOffset);
  // Read back from the transform, so rounding in storing the position is not taken for a move by
  // hand.
  written_ = t->position();
}

}  // namespace engine
