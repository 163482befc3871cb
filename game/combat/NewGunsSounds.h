/*
 * Declares the sound component of a gun model: a set of clips, one small method per event that
 * passes its clip to the private Play, and the table that exposes those methods by name. Callers
 * can trigger a sound without checking the clip or the audio source, since Play ignores a request
 * when either is missing.
 */
#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

// A gun model's sounds, most of them played by its animation events; a clip left unset is
// silence for its event.
class NewGunsSounds : public engine::Component {
 public:
  using Clip = std::shared_ptr<engine::AudioClip>;
  // Footsteps play at 0.3 while the other sounds use Play's default of 1, which keeps walking
  // quieter than the gun's actions.
  static constexpr float kFootstepVolume = 0.3f;

  // Filled by Start from the same object; until then it is null unless set beforehand, and Play
  // does nothing.
  engine::Ref<engine::AudioSource> _thisAudioSource;
  Clip ShootClip, ReloadClip, WalkClip1, WalkClip2, HideClip, ShowGunClip, ReloadPart1, ReloadPart2,
      ReloadPart3, ReloadPart4, ReloadPart5, ReloadPart6, ReloadPart7, ReloadPart8, BoltPart1,
      BoltPart2, FlapPart1, FlapPart2, Cock, MeleeClip, PutAway, Switch, Slide, RemoveSafetyPin,
      Throw;

  void PlayShootSound() { Play(ShootClip); }
  void PlayReloadClip() { Play(ReloadClip); }
  void PlayHideSound() { Play(HideClip); }
  void PlayShowClip() { Play(ShowGunClip); }
  void PlayReloadPart1Sound() { Play(ReloadPart1); }
  void PlayReloadPart2Sound() { Play(ReloadPart2); }
  void PlayReloadPart3Sound() { Play(ReloadPart3); }
  void PlayReloadPart4Sound() { Play(ReloadPart4); }
  void PlayReloadPart5Sound() { Play(ReloadPart5); }
  void PlayReloadPart6Sound() { Play(ReloadPart6); }
  void PlayReloadPart7Sound() { Play(ReloadPart7); }
  void PlayReloadPart8Sound() { Play(ReloadPart8); }
  void PlayCockSound() { Play(Cock); }
  void PlayMeleeSound() { Play(MeleeClip); }
  void PlayPutawaySound() { Play(PutAway); }
  void PlaySwitchSound() { Play(Switch); }
  void PlayBoltPart1Sound() { Play(BoltPart1); }
  void PlayBoltPart2Sound() { Play(BoltPart2); }
  void PlayFlapPart1Sound() { Play(FlapPart1); }
  void PlayFlapPart2Sound() { Play(FlapPart2); }
  void PlaySlideSound() { Play(Slide); }
  void PlayRemovingSafetyPin() { Play(RemoveSafetyPin); }
  void PlayThrow() { Play(Throw); }
  // Silent while the gun aims; else silence or one of the two steps, at random.
  void PlayFootsteps();
  // This method and the two after it are empty but still listed in Methods, so an event carrying
  // one of these names finds a target and has no effect.
  void PlayRetrieveSound() {}
  void DisableSelectAnim() {}
  void Deactivation() {}

  void Start() override;
  const engine::MethodTable* Methods() const override;

 private:
  void Play(const Clip& clip, float volume = 1.f);
};
