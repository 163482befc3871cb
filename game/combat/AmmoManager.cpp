/*
 * Start finds the label on the gun's HUD button and sizes the magazine from the weapon's settings.
 * Shoot takes a bullet, from the RemoteValueFetch ledger for a pistol and from the local count for
 * other guns, and starts ReloadAnim when none is left. ReloadAnim begins the weapon's reload but
 * does not refill the magazine; ResetBulletsCountAfterReload does that in a separate call.
 * Grenades take their own path through GrenadeThrown, and their label shows the ledger's number.
 */
#include "combat/AmmoManager.h"

#include "combat/MonsterController.h"
#include "combat/PlayerBoyController.h"
#include "combat/Weapon.h"
#include "combat/WeaponButtonSelectionVisual.h"
#include "core/AudioManager.h"
#include "core/Constants.h"
#include "core/Debugger.h"
#include "core/RemoteValueFetch.h"
#include "engine/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "match/GameManager.h"
#include "match/GameModeManager.h"
#include "match/LevelDesigner.h"
#include "match/UIManagerGameplay.h"
#include "missions/SafeGuardLevel.h"

bool AmmoManager::NoNeedToReload = false;

namespace {
// The flag is static and outlives any one gun, so a callback that puts it back to false is
// registered here.
const bool registered =
    engine::ProcessStatics::Register([] { AmmoManager::NoNeedToReload = false; });

bool IsSafeguardLevel() {
  return GameModeManager::GameMode == Constants::GameModeCampaign &&
         LevelDesigner::CurrentLevelType == "safeguardMode";
}

void CountShot() {
  auto* hud = UIManagerGameplay::GetInstance();
  if (hud && hud->Player) ++hud->Player->TotalBulletsFired;
}

void PlayShellDrop() {
  if (auto* audio = AudioManager::GetInstance()) audio->PlaySound("shellDropSound", true);
}
}  // namespace

void AmmoManager::Start() {
  auto* weapon = GetComponent<Ostrel::Weapon>();
  const Ostrel::WeaponSettingSO* settings = weapon ? weapon->weaponSetting.get() : nullptr;
  // A gun without settings counts as melee, which picks no button, and gets a magazine of 0 below.
  Ostrel::WeaponType type = settings ? settings->weaponType : Ostrel::WeaponType::Melee;
  if (auto* hud = UIManagerGameplay::GetInstance()) {
    engine::Ref<WeaponButtonSelectionVisual>* button = nullptr;
    switch (type) {
      case Ostrel::WeaponType::PistolGun:
        button = &hud->PistolSelectionButton;
        break;
      case Ostrel::WeaponType::RifleGun:
        button = &hud->RifleSelectionButton;
        break;
      case Ostrel::WeaponType::SniperGun:
        button = &hud->SniperSelectionButton;
        break;
      case Ostrel::WeaponType::Grenade:
        button = &hud->GrenadeSelectionButton;
        break;
      case Ostrel::WeaponType::Melee:
        break;
    }
    // Without a matching button the label keeps whatever was assigned to it before.
    if (button && *button) NoOfBulletsDisplay = (*button)->NumberOfBullets;
  }
  // Each gun's own magazine: reading the gun in hand would give every gun the size of whichever
  // gun happened to be shown when its ammunition first woke.
  MaxAmmo = _currentNoOfAmmo = settings ? settings->projectilePoolSize : 0;
  if (NoOfBulletsDisplay) {
    NoOfBulletsDisplay->text = std::to_string(_currentNoOfAmmo);
    NoOfBulletsDisplay->SetEnabled(true);
  }
  // Comes last because it replaces the magazine number just written with the grenade count, such
  // as "X3".
  if (WeaponName == Constants::Granade) ShowGrenades();
}

void AmmoManager::OnEnable() {
  if (WeaponName != Constants::Granade) return;
  if (GrenadeObjectInHand) GrenadeObjectInHand->SetActive(RemoteValueFetch::GrenadesNumber > 0);
  ShowGrenades();
}

void AmmoManager::ShowGrenades() {
  if (NoOfBulletsDisplay)
    NoOfBulletsDisplay->text = "X" + std::to_string(RemoteValueFetch::GrenadesNumber);
}

void AmmoManager::ShowCount(int count) {
  if (NoOfBulletsDisplay) NoOfBulletsDisplay->text = std::to_string(count);
}

void AmmoManager::Shoot() {
  // Leaves before anything is touched: the ledger, the player's shot total and the label all stay
  // as they are.
  if (NoNeedToReload) return;
  if (WeaponName == Constants::Pistol) {
    RemoteValueFetch::DecreaseAmmoCount(BulletIndex, 1);
    // Read back from the ledger after the decrease, so for a pistol this field holds the ledger's
    // number and not a local countdown.
    _currentNoOfAmmo = RemoteValueFetch::GetNumberOfAmmo(BulletIndex);
    CountShot();
    if (_currentNoOfAmmo <= 0) {
      PlayShellDrop();
      StartCoroutine(ReloadAnim());
    }
  } else {
    // With a magazine of 30, the thirtieth shot brings this to 0 and starts the reload in the same
    // call.
    --_currentNoOfAmmo;
    CountShot();
    if (_currentNoOfAmmo <= 0) {
      GameManager* game = GameManager::GetInstance();
      auto* weapon = GetComponent<Ostrel::Weapon>();
      if (game && game->_currentWeapon == Constants::WeaponTypeSniper && weapon &&
          weapon->_isAiming)
        if (auto* body = PlayerBoyController::GetInstance()) body->Aim();
      PlayShellDrop();
      Debugger::Log("Reload Called because bullet is finished");
      Reload();
    }
  }
  if (!IsKnifeOrGranade) ShowCount(_currentNoOfAmmo);
}

void AmmoManager::Reload() {
  Debugger::Log("Reload Called");
  StartCoroutine(ReloadAnim());
}

engine::Coroutine AmmoManager::ReloadAnim() {
  Debugger::Log("Reload Anim Called");
  auto* hud = UIManagerGameplay::GetInstance();
  if (hud && hud->ReloadButton) hud->ReloadButton->interactable = false;
  if (IsSafeguardLevel()) {
    auto* body = PlayerBoyController::GetInstance();
    // A player already sitting to reload is not told to sit again, while the sit button is locked
    // in either case.
    if (body && !body->SittingToReload)
      if (auto* mission = SafeGuardLevel::GetInstance()) mission->Sit(true);
    if (hud && hud->SitButton) hud->SitButton->interactable = false;
  }
  ShowCount(0);
  if (auto* weapon = GetComponent<Ostrel::Weapon>()) weapon->ReloadBegin();
  co_await engine::WaitForSeconds{kSecondZeroDelay};
  // Written again after the 0.2 s wait, since the label may have changed meanwhile; Shoot, for
  // one, writes it after starting the reload.
  if (!IsKnifeOrGranade) ShowCount(0);
}

void AmmoManager::ResetBulletsCountAfterReload() {
  _currentNoOfAmmo = MaxAmmo;
  ShowCount(_currentNoOfAmmo);
}

void AmmoManager::ResetAmmoCountAfterRevive() {
  ShowCount(MaxAmmo);
}

void AmmoManager::GrenadeThrown() {
  auto* hud = UIManagerGameplay::GetInstance();
  if (hud && hud->Player) ++hud->Player->TotalGrenadeFired;
  // Taken off before the number is tested, so throwing the last grenade hides the trajectory line
  // at once.
  RemoteValueFetch::DecreaseAmmoCount(Constants::GrenadesNumberIndex, 1);
  if (RemoteValueFetch::GrenadesNumber <= 0 && hud && hud->GrenadeTrajectoryLine)
    hud->GrenadeTrajectoryLine->SetActive(false);
  ShowGrenades();
  // Saved last, so that the stored data includes this throw.
  RemoteValueFetch::SaveData();
}
