/*
 * A trigger pickup that guards itself with a flag and switches its own object off after a claim.
 */
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class AudioSource;
class Collider;
class GameObject;
}  // namespace engine

// One health-kit pickup: the user's soldier claims it once.
class HealthIncreaserPackageManager : public engine::Component {
 public:
  static constexpr const char* kCollectedNotice = "HEALTH KIT COLLECTED";

  engine::Ref<engine::GameObject> HealNovaParticle, HealthGlowPatricle, HealBox;
  // SetGameFalse doesn't clear it, so a kit switched on again stays claimed.
  bool _thisParticleClaimed = false;

  void OnTriggerEnter(engine::Collider* other) override;
  void SetGameFalse();
  const engine::MethodTable* Methods() const override;
};
