#pragma once

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshPath.h"

namespace engine {

// A walker on the navigation mesh of its agent type.
//
// Enabling the agent places it on the mesh at the nearest point to its object (within
// NavMesh::kSnap*); an agent enabled before its mesh exists keeps trying each frame.
// SetDestination computes the whole path at once. Each frame, in the navigation phase and on
// the scaled clock (time scale 0 freezes agents), the agent speeds up by `acceleration` toward
// `speed` and walks its corners over the mesh surface, turning its object toward where it goes
// at `angularSpeed`. It stops where the path's remaining length reaches `stoppingDistance`
// (autoBraking slows it so it stops there rather than past it); reaching the end of the path
// itself clears the path, so remainingDistance reads 0 and velocity zero on arrival.
// The object's position is the agent's position raised by `baseOffset`. Moving the object by
// hand re-places the agent there (and re-plans a path it had). Disabling the agent drops its
// path; disabled or destroyed agents are never moved.
class NavMeshAgent : public Component {
 public:
  float speed = 3.5f;          // top speed, units per second
  float angularSpeed = 120.f;  // degrees per second
  float acceleration = 8.f;    // units per second squared; 0 or less means instant
  float stoppingDistance = 0.f;
  bool autoBraking = true;
  float baseOffset = 0.f;
  bool updatePosition = true;  // false: the agent walks on but leaves the object where it is
  bool updateRotation = true;
  // Halts walking along the path (the agent slows down at `acceleration`); the path is kept and
  // walking resumes when cleared. SetDestination leaves it as it is.
  bool isStopped = false;
  int areaMask = NavMesh::AllAreas;

  int agentTypeID() const { return agentTypeID_; }
  // Moves the agent onto that type's mesh (or off any mesh for an unknown type).
  void SetAgentTypeID(int id);

  // Plans a path from the agent to the mesh point nearest `target` (within NavMesh::kSnap*) and
  // starts walking it. A target in a part of the mesh the agent cannot reach gives a partial
  // path to the nearest reachable point, and true. False, with the current path kept, when the
  // agent is not on the mesh or no mesh point lies near `target`.
  bool SetDestination(const glm::vec3& target);
  // The point last asked for by SetDestination; the agent's position when it has no path.
  glm::vec3 destination() const;
  // Length of the rest of the path along its corners; 0 without a path.
  float remainingDistance() const;
  // The corner being walked to; the agent's position without a path.
  glm::vec3 steeringTarget() const;
  glm::vec3 velocity() const { return direction_ * currentSpeed_; }
  // Sets the present speed (its length; the direction stays the path's), e.g. zero to halt
  // at once. The agent then speeds up again unless stopped.
  void SetVelocity(const glm::vec3& v);
  // Where the agent would go at full speed this frame: toward the steering target at `speed`,
  // zero when stopped, without a path or within the stopping distance.
  glm::vec3 desiredVelocity() const;
  bool isOnNavMesh() const;
  bool hasPath() const { return hasPath_; }
  bool pathPending() const { return false; }  // paths are computed at once
  NavMeshPathStatus pathStatus() const { return pathStatus_; }
  // The agent's position on the mesh (the object's position less baseOffset when
  // updatePosition holds).
  glm::vec3 nextPosition() const { return position_; }
  // The remaining corners, from the agent's position to the end.
  NavMeshPath path() const;

  // Places the agent at the mesh point nearest `position` and drops its path; false (agent off
  // the mesh) when there is none near.
  bool Warp(const glm::vec3& position);
  void ResetPath();

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  // Moves every live agent by `dt` seconds; the engine runs it once a frame.
  static void AdvanceAll(float dt);

 private:
  bool Place(const glm::vec3& point);
  bool PlanTo(const glm::vec3& target);
  void SyncWithWorld();
  void Advance(float dt);
  void Walk(float distance);
  void Turn(float dt);
  void WriteTransform();
  float CornersLength() const;

  int agentTypeID_ = 0;
  bool placed_ = false;
  std::uint64_t meshGeneration_ = 0;
  unsigned int polyRef_ = 0;
  glm::vec3 position_{0.f};
  glm::vec3 written_{0.f};  // where we last put the object, to notice moves by hand
  bool hasPath_ = false;
  NavMeshPathStatus pathStatus_ = NavMeshPathStatus::PathInvalid;
  glm::vec3 destination_{0.f};
  std::vector<glm::vec3> corners_;         // still to walk to, in order
  std::vector<glm::vec3> plannedCorners_;  // storage for the next plan
  std::size_t next_ = 0;
  glm::vec3 direction_{0.f};
  float currentSpeed_ = 0.f;
};

}  // namespace engine
