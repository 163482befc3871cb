#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Prefab.h"
#include "engine/physics/RaycastHit.h"
#include "engine/presentation/AudioSource.h"
#include "engine/presentation/ParticleSystem.h"

// Fires a simple projectile at a screen point and kicks the gun back for half a second.
class ShootingScript : public engine::Component {
 public:
  static engine::Ref<ShootingScript> Instance;
  static ShootingScript* GetInstance();
  static bool ToShoot;

  std::vector<engine::Prefab> projectiles;
  engine::Ref<engine::GameObject> spawnPosition, Gun;
  engine::Ref<engine::AudioSource> GunFire;
  engine::CoroutineHandle RestoreGunPos;
  glm::vec3 _gunIntLocalPosition{0.f};
  std::string AnimationName;
  engine::Ref<engine::ParticleSystem> GunTipParticle;
  int currentProjectile = 0;
  float speed = 0.f;
  engine::RaycastHit hit;

  void Start() override;
  // A projectile whose index is outside `projectiles` fires nothing.
  void Shoot(float x, float y);

 private:
  engine::Coroutine GunRestoreToPos();
};
