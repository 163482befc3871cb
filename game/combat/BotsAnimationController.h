#pragma once

#include <string>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Animator;
class NavMeshAgent;
class Rigidbody;
class GameObject;
}  // namespace engine
class MonsterController;

// A bot's leg animation: walking forward along its route, strafing while it fights.
class BotsAnimationController : public engine::Component {
 public:
  std::string MoveLeft = "MoveLeft";
  std::string MoveRight = "MoveRight";
  std::string MoveForward = "MoveForward";
  std::string MoveBack = "MoveBack";
  std::string Idle = "idle";
  engine::Ref<engine::Animator> ThisAnimator;
  engine::Ref<engine::NavMeshAgent> _thisAgent;
  bool IsFighting = false;
  engine::Ref<engine::GameObject> PlayersTransform;
  glm::vec3 _newRotation{0.f};
  engine::Ref<engine::Rigidbody> _thisRigidBody;
  float _angle = 0.f;
  engine::Ref<MonsterController> _thisMonstercontroller;
  glm::vec3 CurrentVelocity{0.f};

  void StopFighting();
  // The strafe flags of a fighting opponent, from the direction it moves in.
  void SetAnimationsTriggers();

  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void FixedUpdate() override;

 private:
  void SetFlag(const std::string& name, bool on);
};
