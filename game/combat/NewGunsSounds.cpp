/*
 * Gives animation events a set of named methods that each play one clip through the gun's own
 * audio source. Start finds that source and takes the footstep clips from the shared AudioManager;
 * after that, the sounds go through Play, which does the null checks for them. Methods publishes
 * the callable names, so an event reaches a method by its string.
 */
#include "combat/NewGunsSounds.h"

#include "combat/WeaponAnimationManager.h"
#include "core/AudioManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/presentation/AudioSource.h"

void NewGunsSounds::Start() {
  _thisAudioSource = GetComponent<engine::AudioSource>();
  // With an AudioManager present, its footsteps replace whatever was set in WalkClip1 and
  // WalkClip2; without one, those clips stay as they were.
  if (auto* audio = AudioManager::GetInstance()) {
    WalkClip1 = audio->Footstep1;
    WalkClip2 = audio->Footstep2;
  }
}

// One-shot playback lets sounds overlap, so a new shot does not cut off the last one.
void NewGunsSounds::Play(const Clip& clip, float volume) {
  if (clip && _thisAudioSource) _thisAudioSource->PlayOneShot(clip, volume);
}

void NewGunsSounds::PlayFootsteps() {
  auto* anim = GetComponentInChildren<Zelkora::FPS::Weapons::WeaponAnimationManager>(true);
  if (anim && anim->_isAiming) return;
  // A draw of 1 or 2 picks a step clip; 0 matches neither branch and stays silent.
  int pick = engine::Random::Range(0, 3);
  if (pick == 1)
    Play(WalkClip1, kFootstepVolume);
  else if (pick == 2)
    Play(WalkClip2, kFootstepVolume);
}

const engine::MethodTable* NewGunsSounds::Methods() const {
  using S = NewGunsSounds;
  // Built on the first call and then shared by all instances. The strings are the lookup keys, so
  // renaming a method must leave its string as the events spell it, and a new event method needs
  // its own entry here.
  static const engine::MethodTable table =
      engine::MethodTable()
          .Add("PlayShootSound", &S::PlayShootSound)
          .Add("PlayReloadClip", &S::PlayReloadClip)
          .Add("PlayHideSound", &S::PlayHideSound)
          .Add("PlayShowClip", &S::PlayShowClip)
          .Add("PlayReloadPart1Sound", &S::PlayReloadPart1Sound)
          .Add("PlayReloadPart2Sound", &S::PlayReloadPart2Sound)
          .Add("PlayReloadPart3Sound", &S::PlayReloadPart3Sound)
          .Add("PlayReloadPart4Sound", &S::PlayReloadPart4Sound)
          .Add("PlayReloadPart5Sound", &S::PlayReloadPart5Sound)
          .Add("PlayReloadPart6Sound", &S::PlayReloadPart6Sound)
          .Add("PlayReloadPart7Sound", &S::PlayReloadPart7Sound)
          .Add("PlayReloadPart8Sound", &S::PlayReloadPart8Sound)
          .Add("PlayCockSound", &S::PlayCockSound)
          .Add("PlayMeleeSound", &S::PlayMeleeSound)
          .Add("PlayPutawaySound", &S::PlayPutawaySound)
          .Add("PlaySwitchSound", &S::PlaySwitchSound)
          .Add("PlayBoltPart1Sound", &S::PlayBoltPart1Sound)
          .Add("PlayBoltPart2Sound", &S::PlayBoltPart2Sound)
          .Add("PlayFlapPart1Sound", &S::PlayFlapPart1Sound)
          .Add("PlayFlapPart2Sound", &S::PlayFlapPart2Sound)
          .Add("PlaySlideSound", &S::PlaySlideSound)
          .Add("PlayRemovingSafetyPin", &S::PlayRemovingSafetyPin)
          .Add("PlayThrow", &S::PlayThrow)
          .Add("PlayFootsteps", &S::PlayFootsteps)
          .Add("PlayRetrieveSound", &S::PlayRetrieveSound)
          .Add("DisableSelectAnim", &S::DisableSelectAnim)
          .Add("Deactivation", &S::Deactivation);
  return &table;
}
