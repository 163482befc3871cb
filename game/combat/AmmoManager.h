#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace engine {
class Text;
}

// One gun's magazine: the bullets loaded, the count on its gun button, the reload it starts, and
// the pistol's bullets and the grenades drawn from the wallet and inventory ledger.
class AmmoManager : public engine::Component {
 public:
  static constexpr float kSecondZeroDelay = 0.2f;

  // Shots are not counted (the first safeguard level).
  static bool NoNeedToReload;

  int MaxAmmo = 0;
  int _currentNoOfAmmo = 0;
  int _currentMagaxine = 0;
  engine::Ref<engine::Text> NoOfBulletsDisplay, NoOfMagazineDisplay, ExtraaBulletsDisplay;
  bool IsKnifeOrGranade = false;
  // The weapon key ("pistolweapon", "granadeweapon", "scargun", ...).
  std::string WeaponName;
  engine::Ref<engine::GameObject> ExtraaBulletDisplayObject;
  int WeaponIndex = 0, MagazineIndex = 0;
  // The ledger's ammunition index a pistol draws from.
  int BulletIndex = 0;
  int NumberOfGrenades = 0;
  int _eb = 0;
  engine::Ref<engine::GameObject> GrenadeObjectInHand;

  void Start() override;
  void OnEnable() override;

  void Shoot();
  void Reload();
  void GrenadeThrown();
  void ResetBulletsCountAfterReload();
  void ResetAmmoCountAfterRevive();
  void ChangeGunAfterBulletsFinished() {}
  int FindNextGun() const { return 100; }

 private:
  void ShowCount(int count);
  void ShowGrenades();
  engine::Coroutine ReloadAnim();
};
