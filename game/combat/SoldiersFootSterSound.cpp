/*
 * Plays one-shot sounds through a single audio source, choosing at random among the footstep clips
 * or between the two fall clips. A missing source or clip means silence.
 */
#include "combat/SoldiersFootSterSound.h"

#include "engine/Engine.h"
#include "engine/presentation/AudioSource.h"

namespace {
// Steps sit under the gunfire; a falling body is heard in full.
constexpr float kStepVolume = 0.5f;
constexpr float kFallVolume = 1.f;
}  // namespace

const engine::MethodTable* SoldiersFootSterSound::Methods() const {
  // Built on the first call and shared by every instance; it binds each name to its method.
  static const engine::MethodTable table =
      engine::MethodTable()
          .Add("FootStepSound", &SoldiersFootSterSound::FootStepSound)
          .Add("PlayDeadFallSound", &SoldiersFootSterSound::PlayDeadFallSound);
  return &table;
}

void SoldiersFootSterSound::FootStepSound() {
  if (!ThisAudioSource || FootStepsClips.empty()) return;
  // The upper bound is excluded, so three clips give 0, 1 or 2.
  int pick = engine::Random::Range(0, static_cast<int>(FootStepsClips.size()));
  if (const auto& clip = FootStepsClips[static_cast<std::size_t>(pick)])
    ThisAudioSource->PlayOneShot(clip, kStepVolume);
}

void SoldiersFootSterSound::PlayDeadFallSound() {
  if (!ThisAudioSource) return;
  const auto& clip = engine::Random::Range(0, 2) == 0 ? BodyFallAfterDead : BodyFall2;
  if (clip) ThisAudioSource->PlayOneShot(clip, kFallVolume);
}
