#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
class Rigidbody;
class TrailRenderer;
}  // namespace engine

// A bot's bullet, aimed with a sideways scatter, launched from the gun tip, tested along its
// whole path each frame, hurting the first soldier it meets. A shooter's bullets come from its
// pool (BotShotPool): a pooled bullet that ends goes back to the pool instead of being
// destroyed, and each reuse starts it afresh.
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
  // Schedules the launch from `guntip` after the delay read when the shot was set up. The
  // launch and the bullet's life are timed by its own frame, so no sequence is allocated per
  // shot.
  void ShootBulletAfterDelay(engine::GameObject* guntip);

  // Pooled bullets go back to their pool when they end (switched off, launch cancelled).
  bool Pooled = false;
  // A pooled bullet handed out again: as fresh, it starts over on its next frame.
  void Reuse();

  void Start() override;
  void Update() override;

 private:
  // What a bullet does when it starts: body kinematic without gravity, tracer off, power by
  // mode, the shared launch delay spent.
  void StartAfresh();
  void Launch();
  void Fly();
  // The bullet's end: back to its pool, or destroyed.
  void End();

  float _launchDelay = 0.f;
  bool _startPending = false;
  bool _launchPending = false;
  double _launchAt = 0.0;
  double _endAt = 0.0;
  engine::Ref<engine::GameObject> _gunTip;
};
