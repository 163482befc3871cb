/*
 * Declares the jump's tuning values next to its working state, which PerformJump fills in and the
 * Jump coroutine reads on each frame of the leap.
 */
#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Object.h"
#include "engine/core/Prefab.h"

namespace engine {
class GameObject;
class NavMeshAgent;
class Rigidbody;
class Transform;
}  // namespace engine

// Walks an agent toward a target and lets it leap the last gap, off the mesh, along an arc.
class AgentJumpToTarget : public engine::Component {
 public:
  engine::Ref<engine::NavMeshAgent> NavMeshAgent;
  engine::Ref<engine::Rigidbody> Rigidbody;
  engine::Ref<engine::GameObject> Target;
  float ReachedStartPointDistance = 0.5f;
  engine::Prefab DummyAgent;
  glm::vec3 EndJumpPosition{0.f};
  // Compared with the straight line from start to landing point, height included; a longer jump is
  // refused.
  float MaxJumpableDistance = 80.f;
  float JumpTime = 0.6f;
  // Added on top of the agent's own height when the midpoint is raised.
  float AddToJumpHeight = 0.f;
  engine::Ref<engine::GameObject> _dummyAgent;
  glm::vec3 JumpStartPoint{0.f}, JumpMidPoint{0.f}, JumpEndPoint{0.f};
  bool checkForStartPointReached = false;
  engine::Ref<engine::Transform> _transform;
  std::vector<glm::vec3> Path;
  float JumpDistance = 0.f;
  engine::CoroutineHandle _jumpPath;
  bool previousRigidBodyState = false;

  void PerformJump();

  void Start() override;
  void Update() override;

 private:
  engine::Coroutine Jump();
  // True while the coroutine runs; PerformJump returns at once then.
  bool _jumping = false;
};
