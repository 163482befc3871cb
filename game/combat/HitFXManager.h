#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class AudioClip;
class ParticleSystem;
}  // namespace engine

namespace Ostrel {

// The shared impact effects of the scene.
class HitFXManager : public engine::Component {
 public:
  static engine::Ref<HitFXManager> Instance;
  static HitFXManager* GetInstance();

  engine::Ref<engine::ParticleSystem> objConcreteHitFX;
  std::vector<std::shared_ptr<engine::AudioClip>> ricochetSounds;
};

}  // namespace Ostrel
