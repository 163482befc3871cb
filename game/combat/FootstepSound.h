#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class AudioClip;
class AudioSource;
class NavMeshAgent;
}  // namespace engine

namespace Ostrel {

class GetCollisionTag;

// Footstep clips by weather, played in order from the walk animation.
class FootstepSound : public engine::Component {
 public:
  using Clips = std::vector<std::shared_ptr<engine::AudioClip>>;

  // Muted during a jump and the lock after a gun switch.
  static bool PlayFootstepSound;

  engine::Ref<engine::AudioSource> audioSource;
  Clips woodSteps, dirtSteps, concreteSteps, metalSteps, RainSteps, SnowSteps;
  engine::Ref<GetCollisionTag> collisionTag;
  Clips _currentFootsteps;
  bool usedByNPC = false;
  engine::Ref<engine::NavMeshAgent> agent;
  engine::Ref<engine::AudioSource> audioSourceNPC;
  int _randomVal = 0;
  int _soundIndex = 0;

  void Start() override;
  void PlayFootstep();
  const engine::MethodTable* Methods() const override;
};

}  // namespace Ostrel
