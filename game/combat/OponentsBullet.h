#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
class Rigidbody;
class TrailRenderer;
}  // namespace engine

// A bot's bullet: one object per shot, aimed with a sideways scatter, launched from the gun
// tip, tested along its whole path each frame, hurting the first soldier it meets.
class OponentsBullet : public engine::Component {
 public:
  float BulletsPower = 0.f;
  glm::vec3 _initPos{0.f};
  std::vector<float> addvalue;
  static float DelayTime;
  bool StartMoving = false;
  bool IsOpponentsBullet = false;
  engine::Ref<engine::GameObject> OwnerPlayer;
  engine::Ref<engine::Rigidbody> _thisRigidBody;
  engine::Ref<engine::TrailRenderer> _thisTrailRenderer;
  bool _playerHit = false;
  glm::vec3 TargetPosition{0.f};

  static constexpr float kSpeed = 900.f;
  static constexpr float kLifeAfterLaunch = 0.6f;

  void ShootStart(glm::vec3 target, engine::GameObject* gunTip);
  void SetPlayer(engine::GameObject* player) { OwnerPlayer = player; }
  engine::Coroutine ShootBulletAfterDelay(engine::Ref<engine::GameObject> guntip);

  void Start() override;
  void Update() override;

 private:
  float _launchDelay = 0.f;
};
