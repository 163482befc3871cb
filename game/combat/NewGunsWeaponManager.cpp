/*
 * Turns a gun's actions into animation, sound and particles. The action methods restart an
 * animator state by name, and Shoot, Reload, Hide and Show also call the NewGunsSounds on the same
 * object, looked up at each call. The parts are optional: a gun without an animator, sounds or a
 * casing ejector simply skips that effect.
 */
#include "combat/NewGunsWeaponManager.h"

#include "combat/NewGunsSounds.h"
#include "combat/WeaponAnimationManager.h"
#include "core/Constants.h"
#include "engine/core/GameObject.h"
#include "engine/presentation/Animator.h"
#include "engine/presentation/Camera.h"
#include "engine/presentation/ParticleSystem.h"
#include "match/GameModeManager.h"
#include "match/LevelDesigner.h"

// Found in Awake so that OnEnable, which runs after it, already has the camera to configure.
void NewGunsWeaponManager::Awake() {
  _thisGunsCamera = GetComponentInChildren<engine::Camera>(true);
}

void NewGunsWeaponManager::OnEnable() {
  if (!_thisGunsCamera) return;
  // Worked out again on each enable because the mode and level type are static values shared
  // across the game, not settings of this gun.
  bool sniperLevel = GameModeManager::GameMode == Constants::GameModeCampaign &&
                     LevelDesigner::CurrentLevelType == "SniperMode";
  _thisGunsCamera->useOcclusionCulling = !sniperLevel;
}

void NewGunsWeaponManager::Shoot() {
  if (auto* sounds = GetComponent<NewGunsSounds>()) sounds->PlayShootSound();
  if (auto* anim = GetComponentInChildren<Zelkora::FPS::Weapons::WeaponAnimationManager>(true))
    anim->Shoot();
  if (ThisGunsShellEject) {
    engine::ParticleSystem::EmitParams casing;
    // Only the velocity is overridden for this casing; the other emission settings are left at
    // their defaults.
    casing.velocity = ShellEjectVelocity;
    ThisGunsShellEject->Emit(casing, 1);
  }
  // A gun without its smoke still fires.
  if (SmokeParticle) SmokeParticle->Emit(kSmokePerShot);
}

void NewGunsWeaponManager::PlayState(const char* state) {
  // Start time 0 replays the state from its beginning, so a second Reload during the first starts
  // the animation over.
  if (ThisGunsAnimator) ThisGunsAnimator->Play(state, -1, 0.f);
}

void NewGunsWeaponManager::Walk() {
  PlayState("Walk");
}
void NewGunsWeaponManager::Run() {
  PlayState("Run");
}
void NewGunsWeaponManager::Aim() {
  PlayState("Aim");
}

void NewGunsWeaponManager::Reload() {
  PlayState("Reload");
  if (auto* sounds = GetComponent<NewGunsSounds>()) sounds->PlayReloadClip();
}

void NewGunsWeaponManager::Hide() {
  PlayState("Hide");
  if (auto* sounds = GetComponent<NewGunsSounds>()) sounds->PlayHideSound();
}

void NewGunsWeaponManager::Show() {
  PlayState("Show");
  if (auto* sounds = GetComponent<NewGunsSounds>()) sounds->PlayShowClip();
}

void NewGunsWeaponManager::UserDied() {
  // Sets a flag instead of playing a state, leaving the move to the animator's own transitions.
  if (ThisGunsAnimator) ThisGunsAnimator->SetBool("PutAway", true);
}
