/*
 * Declares the hostage component with its tuning values and the agent names for each map. The
 * class's own methods only read StartMoving, so other code must set it to begin the following.
 */
#pragma once

#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Object.h"

namespace engine {
class Animation;
class AudioClip;
class AudioSource;
class NavMeshAgent;
class Transform;
}  // namespace engine

// A hostage: waits in the prison, follows the user once freed, dies to a shot or a blast.
class HostessController : public engine::Component {
 public:
  // Seconds of game time between destination updates.
  static constexpr float kRetarget = 1.3f;
  // Path distance left at which the hostage is halted.
  static constexpr float kStopShort = 2.5f;
  static constexpr float kFarBehind = 25.f;
  static constexpr float kFootstepVolume = 0.32f;

  // Taken from the match in Start; while null, the hostage stays put even with StartMoving set.
  engine::Ref<engine::Transform> PlayerTransform;
  float _updateTime = 0.f;
  // Start looks up the agent, animation and audio source only where they are unset.
  engine::Ref<engine::NavMeshAgent> _thisAgent;
  engine::Ref<engine::Animation> _thisAnimation;
  std::shared_ptr<engine::AudioClip> FootStep1, FootStep2;
  engine::Ref<engine::AudioSource> _thisAudioSource;
  glm::vec3 _hostessDestination{0.f};
  // These are lookup keys for GetAgentTypeID and must equal the registered names letter for
  // letter.
  std::string _industrialAgent = "Indistrial Map Agent";
  std::string _dirtMapAgent = "Dirt Map Agent";
  std::string _winterMapAgent = "Winter Map Agent";
  std::string _scifiAgent = "Sci-Fi Small Map";
  bool StartMoving = false;
  bool IsDead = false;

  void Start() override;
  void Update() override;
  void HostageShut();
  void PlayFootstep1();
  void PlayFootstep2();
  const engine::MethodTable* Methods() const override;

 private:
  engine::Coroutine EnableAgentAtEndOfFrame();
};
