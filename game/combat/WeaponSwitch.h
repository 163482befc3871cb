#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace engine {
class Animator;
class AudioClip;
class AudioSource;
class Button;
class Transform;
}  // namespace engine

// The user's loadout: the gun copies and the grenade hands in switch order, the gun buttons, and
// the two-step switch (bookkeeping now, the gun shown 0.1 s later).
class WeaponSwitch : public engine::Component {
 public:
  static constexpr int kNoWeapon = 100;
  static constexpr float kShowDelay = 0.1f;
  static constexpr float kGrenadeLockSeconds = 1.f;

  static engine::Ref<WeaponSwitch> Instance;
  static WeaponSwitch* GetInstance();
  static bool SwitchingWeapon;

  std::vector<engine::Ref<engine::GameObject>> Weapons;
  // Pistol, rifle, sniper (and the grenade selection button after them).
  std::vector<engine::Ref<engine::Button>> WeaponButtons;
  engine::Ref<engine::Animator> WeaponSwitchAnimator;
  int _initState = 4;
  engine::Ref<engine::GameObject> GrenadeObject;
  std::string SelectedBG, SelectedBorder, UnselectedBG, UnselectedBorder;
  std::shared_ptr<engine::AudioClip> SwitchGunAudio;
  bool autoshoot = false;
  engine::Ref<engine::Button> GrenadeThrowButton;
  int CurrentWeaponIndex = kNoWeapon;
  bool _avoidFirstGameWeaponSwitch = false;
  engine::Ref<engine::AudioSource> _thisAudioSource;
  std::string WeaponType;
  engine::Ref<engine::Transform> GunsParentTransform;
  engine::Ref<engine::GameObject> CurrentGun;
  engine::Ref<engine::GameObject> InitialBlackFadingImage;
  engine::Ref<engine::GameObject> GrenadeHands;
  int _grenadeIndexInAllWeapons = 0;

  void Start() override;
  const engine::MethodTable* Methods() const override;

  void SwitchToPistol();
  void SwitchToRifle();
  void SwitchToSniper();
  void SwitchToGrenade();
  void NextWeapon(int val);
  void SwitchWeapon(int weaponNum);
  // The entry at CurrentWeaponIndex; null while the index lies outside the list.
  engine::GameObject* GetCurrentWeaponObject() const;
  void GrenadeThrow();
  void ThrowGrenadePressed() { GrenadeThrow(); }
  void HideAimButtonForSeconds(float t);
  void ShowDefaultGunAfterGrenadeThrown();
  void ShowWeapon();

 private:
  void BuildLoadout();
  void HideTrajectoryLine();
  void SetGunButtonsInteractable(bool on);
  engine::Coroutine GrenadeLock();
  engine::Coroutine HideAimButton(float t);
};
