/*
 * Turns the velocity of a bot's navigation agent into animator flags at each physics step. A bot
 * that is not fighting, or is not on the opponents' team, gets only idle or forward; a fighting
 * opponent gets flags chosen by its direction of movement relative to its body. IsFighting selects
 * between the two and is cleared on each enabling, so a reused bot does not begin in the fighting
 * state.
 */
#include "combat/BotsAnimationController.h"

#include <cmath>

#include "combat/MonsterController.h"
#include "core/Constants.h"
#include "engine/Engine.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/Rigidbody.h"
#include "engine/presentation/Animator.h"
#include "match/GameManager.h"

namespace {
// The limit applies to the squared length, so a vector shorter than 0.00001 counts as zero; an
// exact comparison would take tiny leftovers for movement.
bool IsZero(const glm::vec3& v) {
  return engine::Vector3::SqrMagnitude(v) < 1e-10f;
}
}  // namespace

void BotsAnimationController::Awake() {
  // An animator assigned beforehand is kept; otherwise the children are searched, inactive ones
  // included.
  if (!ThisAnimator) ThisAnimator = GetComponentInChildren<engine::Animator>(true);
}

void BotsAnimationController::Start() {
  _thisAgent = GetComponent<engine::NavMeshAgent>();
  _thisMonstercontroller = GetComponent<MonsterController>();
  _thisRigidBody = GetComponentInChildren<engine::Rigidbody>(true);
  if (GameManager* game = GameManager::GetInstance()) PlayersTransform = game->Player;
  _newRotation = transform()->eulerAngles();
  _newRotation.x = _newRotation.z = 0.f;
}

void BotsAnimationController::OnEnable() {
  IsFighting = false;
  if (ThisAnimator) ThisAnimator->SetEnabled(true);
}

void BotsAnimationController::OnDisable() {
  if (!ThisAnimator) return;
  ThisAnimator->SetEnabled(false);
  // Puts the model back in line with its parent (the quaternion is the identity, w first), so a
  // tilt left by the last animation does not carry over to the next enabling.
  ThisAnimator->transform()->SetLocalRotation(glm::quat(1.f, 0.f, 0.f, 0.f));
}

void BotsAnimationController::SetFlag(const std::string& name, bool on) {
  if (ThisAnimator) ThisAnimator->SetBool(name, on);
}

// Clears the direction flags together with the state, since no later step outside the fight clears
// the sideways and backward ones. The next FixedUpdate sets idle or forward again.
void BotsAnimationController::StopFighting() {
  IsFighting = false;
  SetFlag(MoveForward, false);
  SetFlag(MoveLeft, false);
  SetFlag(MoveRight, false);
  SetFlag(MoveBack, false);
}

void BotsAnimationController::FixedUpdate() {
  // Without an agent the velocity is zero, which leads to the idle flag.
  CurrentVelocity = _thisAgent ? _thisAgent->velocity() : glm::vec3(0.f);
  bool opponent =
      _thisMonstercontroller && _thisMonstercontroller->Team == Constants::OpponentsTeam;
  if (IsFighting && opponent) {
    SetAnimationsTriggers();
    return;
  }
  if (IsZero(CurrentVelocity)) {
    SetFlag(Idle, true);
  } else {
    SetFlag(Idle, false);
    SetFlag(MoveForward, true);
  }
}

// All four directions are cleared first because two may be set together, and one left from the
// previous step would blend into the new movement.
void BotsAnimationController::SetAnimationsTriggers() {
  SetFlag(MoveForward, false);
  SetFlag(MoveLeft, false);
  SetFlag(MoveRight, false);
  SetFlag(MoveBack, false);
  glm::vec3 direction = engine::Vector3::Normalize(CurrentVelocity);
  if (IsZero(direction)) {
    SetFlag(Idle, true);
    return;
  }
  SetFlag(Idle, false);
  // The direction is taken into the bot's own axes, x sideways and z ahead, because a fighting bot
  // can face one way while it walks another.
  glm::vec3 local = transform()->InverseTransformDirection(direction);
  // atan(z / x), with a sideways-free direction read as straight ahead or behind.
  _angle = local.x != 0.f ? std::atan(local.z / local.x) * engine::Mathf::Rad2Deg
                          : (local.z > 0.f ? 90.f : -90.f);
  if (local.z > 0.f) {
    if (local.x > 0.f) {
      if (_angle > 30.f) SetFlag(MoveRight, true);
    } else {
      _angle = 90.f - _angle;
      if (_angle > 30.f) SetFlag(MoveLeft, true);
    }
    if (_angle < 60.f) SetFlag(MoveForward, true);
  } else {
    if (local.x <= 0.f) {
      _angle += 180.f;
      if (_angle < 150.f) SetFlag(MoveLeft, true);
    } else {
      _angle = 270.f - _angle;
      if (_angle < 150.f) SetFlag(MoveRight, true);
    }
    if (_angle > 120.f) SetFlag(MoveBack, true);
  }
}
