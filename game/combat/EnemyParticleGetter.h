#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class ParticleSystem;
}

// On each soldier: the blood burst that follows its body.
class EnemyParticleGetter : public engine::Component {
 public:
  engine::Ref<engine::ParticleSystem> BloodParticle;

  engine::ParticleSystem* GetBloodParticle() const { return BloodParticle.get(); }
};
