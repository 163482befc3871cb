/*
 * Start sends the agent along a computed route, and Update halts it once it comes within
 * ReachedStartPointDistance of the last corner. PerformJump is a separate call that Update does
 * not make: it picks a landing point, checks the distance and starts the Jump coroutine. During
 * the leap Jump moves the transform itself, with the agent disabled and the body kinematic, and
 * then gives control back.
 */
#include "combat/AgentJumpToTarget.h"

#include "combat/ReturnNavmeshInfo.h"
#include "engine/Engine.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshBuildSettings.h"
#include "engine/navigation/NavMeshPath.h"
#include "engine/physics/Rigidbody.h"

namespace {
// The parabola through all three points, at the midpoint halfway through: the jump really
// clears the raised midpoint instead of only bending toward it.
glm::vec3 OnArc(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c, float t) {
  float u = 1.f - t;
  // Solved so that the curve equals b at t = 0.5: with heights 0, 3 and 0 the control height is 6,
  // and 2 * 0.5 * 0.5 * 6 gives 3 again.
  glm::vec3 control = 2.f * b - 0.5f * (a + c);
  return u * u * a + 2.f * u * t * control + t * t * c;
}
}  // namespace

void AgentJumpToTarget::Start() {
  _transform = transform();
  if (!NavMeshAgent) NavMeshAgent = GetComponent<engine::NavMeshAgent>();
  if (!Rigidbody) Rigidbody = GetComponent<engine::Rigidbody>();
  if (!NavMeshAgent || !Target) return;
  engine::NavMeshPath route;
  if (engine::NavMesh::CalculatePath(transform()->position(), Target->transform()->position(),
                                     NavMeshAgent->areaMask, route, NavMeshAgent->agentTypeID()) &&
      !route.corners.empty()) {
    Path = route.corners;
    NavMeshAgent->SetDestination(Path.back());
    checkForStartPointReached = true;
  }
}

void AgentJumpToTarget::Update() {
  if (!checkForStartPointReached || !NavMeshAgent || Path.empty()) return;
  if (engine::Vector3::Distance(transform()->position(), Path.back()) > ReachedStartPointDistance)
    return;
  // Cleared so that the stop is ordered once and not on each later frame.
  checkForStartPointReached = false;
  NavMeshAgent->isStopped = true;
  NavMeshAgent->SetVelocity(glm::vec3(0.f));
}

void AgentJumpToTarget::PerformJump() {
  if (!Target || !NavMeshAgent || _jumping) return;
  if (DummyAgent)
    _dummyAgent = engine::Instantiate(DummyAgent, Target->transform()->position(),
                                      Target->transform()->rotation());
  // Where the target's side of the gap meets the mesh, seen from the target back toward us.
  int type = NavMeshAgent->agentTypeID();
  // The search uses our own agent type unless the spawned dummy names another agent through
  // ReturnNavmeshInfo.
  if (_dummyAgent)
    if (auto* info = _dummyAgent->GetComponent<ReturnNavmeshInfo>(); info && info->agent)
      type = info->agent->agentTypeID();
  engine::NavMeshPath back;
  // This stays the landing point when no route back is found.
  EndJumpPosition = Target->transform()->position();
  if (engine::NavMesh::CalculatePath(Target->transform()->position(), transform()->position(),
                                     engine::NavMesh::AllAreas, back, type) &&
      !back.corners.empty())
    EndJumpPosition = back.corners.back();
  JumpStartPoint = transform()->position();
  JumpEndPoint = EndJumpPosition;
  JumpDistance = engine::Vector3::Distance(JumpStartPoint, JumpEndPoint);
  if (JumpDistance > MaxJumpableDistance) {
    engine::Log::Info("Too far to jump");
    if (_dummyAgent) engine::Destroy(_dummyAgent.get());
    return;
  }
  float height = engine::NavMesh::GetSettingsByID(NavMeshAgent->agentTypeID()).agentHeight;
  // Halfway between the ends, then raised: from height 0 to 2 with an agent 2 tall and 1 extra,
  // the peak point lies at 1 + 3 = 4.
  JumpMidPoint = (JumpStartPoint + JumpEndPoint) * 0.5f;
  JumpMidPoint.y += height + AddToJumpHeight;
  _jumpPath = StartCoroutine(Jump());
}

engine::Coroutine AgentJumpToTarget::Jump() {
  _jumping = true;
  if (NavMeshAgent) NavMeshAgent->SetEnabled(false);
  if (Rigidbody) {
    // Remembered because the body may already have been kinematic before the jump.
    previousRigidBodyState = Rigidbody->isKinematic();
    Rigidbody->SetIsKinematic(true);
  }
  float t = 0.f;
  // A JumpTime of zero or less skips the loop, so the division by it never happens.
  while (t < JumpTime) {
    transform()->SetPosition(OnArc(JumpStartPoint, JumpMidPoint, JumpEndPoint, t / JumpTime));
    co_await engine::NextFrame{};
    t += engine::Time::deltaTime;
  }
  // The loop stops short of the end: with 0.25 s frames and a 0.6 s jump the last point drawn is
  // at 0.5 / 0.6 of the way.
  transform()->SetPosition(JumpEndPoint);
  if (Rigidbody) Rigidbody->SetIsKinematic(previousRigidBodyState);
  if (NavMeshAgent) {
    NavMeshAgent->SetEnabled(true);
    NavMeshAgent->Warp(JumpEndPoint);
  }
  if (_dummyAgent) engine::Destroy(_dummyAgent.get());
  _jumping = false;
}
