#pragma once

#include <memory>

#include "combat/BotShotPool.h"
#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Object.h"
#include "engine/core/Prefab.h"
#include "engine/physics/RaycastHit.h"

namespace engine {
class AudioClip;
class AudioSource;
class GameObject;
class NavMeshAgent;
}  // namespace engine
class MonsterController;

// The plain fire loop of a sniper-mission target: it returns fire at whoever hit it while it
// can see them, with the bots' bullet.
class BotsShootController : public engine::Component {
 public:
  engine::Ref<engine::GameObject> GunBase;
  engine::Ref<engine::GameObject> GunTip;
  engine::Ref<engine::GameObject> Target;
  bool IsDead = false;
  bool _IsFighting = false;
  engine::RaycastHit hit;
  static float ShootDelayTimeMin;
  static float ShootDelayTimeMax;
  std::shared_ptr<engine::AudioClip> BotsGunSound;
  float _nextShootTime = 0.f;
  engine::Ref<engine::AudioSource> _thisAudioSource;
  engine::Ref<engine::GameObject> LookAtDuringShoot;
  engine::Prefab Bullet;
  engine::Prefab muzzlefire;
  float _lastShotTime = 0.f;
  engine::Ref<engine::NavMeshAgent> ThisAgent;
  bool _isReloading = false;

  void StartShooting(engine::GameObject* target);
  engine::Coroutine Shoot(engine::Ref<engine::GameObject> soldier);

  void OnEnable() override;
  // Puts away the muzzle flashes whose time is up.
  void Update() override;

 private:
  void FireOneShot(MonsterController& target);

  BotShotPool _shotPool;
};
