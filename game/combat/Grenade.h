#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Object.h"
#include "engine/core/Prefab.h"

namespace engine {
class Collider;
class GameObject;
}  // namespace engine

namespace Ostrel {

// A thrown grenade: it bursts at its first contact, hands the blast to the match and is gone
// two seconds later.
class Grenade : public engine::Component {
 public:
  static constexpr float kEffectsLifetime = 1.5f;
  static constexpr float kLifetimeAfterBurst = 2.f;

  float explosionTimer = 3.f;
  // The blast's reach and harm are the match's (GameManager::Explosion); kept for the template.
  float explosionForce = 0.f;
  float damageRadius = 0.f;
  float damage = 0.f;
  engine::Prefab explosionEffects;
  std::vector<engine::Ref<engine::Collider>> colliders;
  engine::Ref<engine::GameObject> effects_temp;
  bool _exploded = false;

  void OnEnable() override;
  void OnCollisionEnter(const engine::Collision& collision) override;
  // A fuse that bursts the grenade after `explosionTimer`; grenades burst on contact, so nothing
  // starts it.
  engine::Coroutine Timer();

 private:
  void Explode();
};

}  // namespace Ostrel
