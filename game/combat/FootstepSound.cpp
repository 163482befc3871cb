/*
 * Picks one set of footstep clips at start and plays it in turn, one clip per PlayFootstep call,
 * which is published by name through the method table. Start chooses the clips and volume from the
 * weather flags and finds the components, looking in different places for the player and for NPCs.
 * PlayFootstep then depends on that set and on a collision tag component having been found.
 */
#include "combat/FootstepSound.h"

#include "combat/GetCollisionTag.h"
#include "engine/Engine.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/presentation/AudioSource.h"
#include "match/RainAndSnowModeManagerGameStarter.h"

namespace Ostrel {

bool FootstepSound::PlayFootstepSound = true;

namespace {
const bool registered =
    engine::ProcessStatics::Register([] { FootstepSound::PlayFootstepSound = true; });
}  // namespace

const engine::MethodTable* FootstepSound::Methods() const {
  static const engine::MethodTable table =
      engine::MethodTable().Add("PlayFootstep", &FootstepSound::PlayFootstep);
  return &table;
}

void FootstepSound::Start() {
  _currentFootsteps.clear();
  if (!usedByNPC) {
    audioSource = GetComponent<engine::AudioSource>();
    if (audioSource) audioSource->volume = 0.3f;
    collisionTag = GetComponentInParent<GetCollisionTag>();
  } else {
    agent = GetComponentInParent<engine::NavMeshAgent>();
    collisionTag = GetComponent<GetCollisionTag>();
  }
  const Clips* set = &concreteSteps;
  float volume = 0.25f;
  // Rain is tested first, so it wins if both flags are set. The weather is read just here; a later
  // change does not alter the clips.
  if (RainAndSnowModeManagerGameStarter::IsRainMode) {
    set = &RainSteps;
  } else if (RainAndSnowModeManagerGameStarter::IsSnowMode) {
    set = &SnowSteps;
    volume = 0.22f;
  }
  _currentFootsteps = *set;
  if (audioSource) audioSource->volume = volume;
}

void FootstepSound::PlayFootstep() {
  // A muted step returns before the index moves, so the sequence resumes where it stopped.
  if (!PlayFootstepSound || !collisionTag || _currentFootsteps.empty()) return;
  if (usedByNPC && audioSourceNPC && agent)
    audioSourceNPC->volume = glm::length(agent->desiredVelocity());
  if (_soundIndex < 0 || _soundIndex >= static_cast<int>(_currentFootsteps.size())) _soundIndex = 0;
  if (audioSource && _currentFootsteps[static_cast<std::size_t>(_soundIndex)])
    audioSource->PlayOneShot(_currentFootsteps[static_cast<std::size_t>(_soundIndex)]);
  // With three clips the index runs 0, 1, 2, 0. A null clip is silent but still takes its turn.
  _soundIndex = (_soundIndex + 1) % static_cast<int>(_currentFootsteps.size());
}

}  // namespace Ostrel
