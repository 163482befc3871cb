/*
 * Builds the match's loadout and switches between its entries in two steps. SwitchWeapon records
 * the new index, updates the HUD, match state and player controllers, and raises SwitchingWeapon;
 * ShowWeapon, invoked after kShowDelay, swaps the visible objects and lowers the flag.
 * CurrentWeaponIndex links the two steps, and _initState carries the movement animation across the
 * gap. BuildLoadout has to run before the first switch, because indices refer to the order it
 * creates. Grenade throws use coroutines that lock the buttons and pause auto-shoot for a while.
 */
#include "combat/WeaponSwitch.h"

#include "combat/AutoShootManager.h"
#include "combat/FPSController.h"
#include "combat/PlayerBoyController.h"
#include "combat/PlayersHealthManager.h"
#include "combat/PointerImageManager.h"
#include "combat/Weapon.h"
#include "combat/WeaponAnimationManager.h"
#include "combat/WeaponButtonSelectionVisual.h"
#include "core/Constants.h"
#include "core/Debugger.h"
#include "core/NewGunsUnlockDetails.h"
#include "core/RemoteValueFetch.h"
#include "engine/Engine.h"
#include "engine/core/Runtime.h"
#include "engine/presentation/Animator.h"
#include "engine/presentation/AudioSource.h"
#include "engine/presentation/Camera.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Button.h"
#include "match/GameManager.h"
#include "match/GameModeManager.h"
#include "match/LevelDesigner.h"
#include "match/LevelDetailsForCampaign.h"
#include "match/PostProcessingEffect.h"
#include "match/UIManagerGameplay.h"

engine::Ref<WeaponSwitch> WeaponSwitch::Instance;
bool WeaponSwitch::SwitchingWeapon = false;

namespace {
// The bool exists to run the registration during static initialisation; the callback puts both
// statics back to their starting values.
const bool registered = engine::ProcessStatics::Register([] {
  WeaponSwitch::Instance = nullptr;
  WeaponSwitch::SwitchingWeapon = false;
});

// The order matters: SwitchWeapon stores a position in this array in _initState, and ShowWeapon
// uses it to find the same flag again.
constexpr const char* kMoveFlags[] = {"Walk", "Run", "Crouch"};
constexpr float kFarClip = 700.f;
constexpr float kNearClip = 0.15f;

bool IsCampaign() {
  return GameModeManager::GameMode == Constants::GameModeCampaign;
}

engine::Button* AimButton() {
  auto* hud = UIManagerGameplay::GetInstance();
  return hud ? hud->AimButton.get() : nullptr;
}

void ShowShootButton() {
  auto* body = PlayerBoyController::GetInstance();
  if (body && body->ShootButton) body->ShootButton->gameObject()->SetActive(true);
}

// An index outside the catalogue gives null, which the copy step in BuildLoadout treats as no gun.
const GunTemplate* Pick(const std::vector<GunTemplate>& guns, int index) {
  if (index < 0 || index >= static_cast<int>(guns.size())) return nullptr;
  return &guns[static_cast<std::size_t>(index)];
}
}  // namespace

WeaponSwitch* WeaponSwitch::GetInstance() {
  return engine::CachedInstance(Instance);
}

const engine::MethodTable* WeaponSwitch::Methods() const {
  // SwitchWeapon passes "ShowWeapon" to Invoke as text, so that string and the entry here must
  // stay the same when a method is renamed.
  static const engine::MethodTable table =
      engine::MethodTable()
          .Add("ShowWeapon", &WeaponSwitch::ShowWeapon)
          .Add("SwitchToPistol", &WeaponSwitch::SwitchToPistol)
          .Add("SwitchToRifle", &WeaponSwitch::SwitchToRifle)
          .Add("SwitchToSniper", &WeaponSwitch::SwitchToSniper)
          .Add("SwitchToGrenade", &WeaponSwitch::SwitchToGrenade)
          .Add("ThrowGrenadePressed", &WeaponSwitch::ThrowGrenadePressed)
          .Add("ShowDefaultGunAfterGrenadeThrown", &WeaponSwitch::ShowDefaultGunAfterGrenadeThrown);
  return &table;
}

void WeaponSwitch::Start() {
  // Makes the first switch skip the step that drops the aim of a gun already in hand.
  _avoidFirstGameWeaponSwitch = true;
  if (engine::Button* aim = AimButton()) aim->gameObject()->SetActive(false);
  if (InitialBlackFadingImage) InitialBlackFadingImage->SetActive(true);
  BuildLoadout();
  // Index 0 is the level's gun in a campaign; elsewhere 2 is the sniper in a full loadout.
  int start = IsCampaign() ? 0 : 2;
  // Found before the first switch, which compares against it. A full list of pistol, rifle, sniper
  // and hands gives 3, a campaign's gun and hands give 1, and a loadout without hands keeps 0.
  _grenadeIndexInAllWeapons = 0;
  for (std::size_t i = 0; i < Weapons.size(); ++i)
    if (GrenadeHands && Weapons[i] == GrenadeHands) _grenadeIndexInAllWeapons = static_cast<int>(i);
  SwitchWeapon(start);
  _avoidFirstGameWeaponSwitch = false;
  // Can follow the first switch because ShowWeapon, which plays the sound, runs 0.1 s later.
  _thisAudioSource = GetComponent<engine::AudioSource>();
}

void WeaponSwitch::BuildLoadout() {
  NewGunsUnlockDetails* catalogue = NewGunsUnlockDetails::GetInstance();
  // Appends a copy under GunsParentTransform and returns it; for a missing gun or prefab it
  // appends nothing, so later entries move down one index.
  auto copy = [this](const GunTemplate* gun) -> engine::GameObject* {
    if (!gun || !gun->prefab) return nullptr;
    engine::GameObject* g = engine::Instantiate(gun->prefab, GunsParentTransform.get());
    Weapons.emplace_back(g);
    return g;
  };
  if (IsCampaign()) {
    LevelDetailsForCampaign* level = LevelDesigner::CurrentLevelDetails.get();
    if (catalogue && level) {
      // The rifle is the starting choice, which is why the chain below has no branch for it.
      int index = NewGunsUnlockDetails::CurrentUsingRifleIndex;
      if (level->GunForThisLevel == LevelDetailsForCampaign::Gun::Pistol)
        index = NewGunsUnlockDetails::CurrentUsingPistolIndex;
      else if (level->GunForThisLevel == LevelDetailsForCampaign::Gun::Sniper)
        index = NewGunsUnlockDetails::CurrentUsingSniperIndex;
      if (engine::GameObject* g = copy(Pick(catalogue->AllGuns, index))) CurrentGun = g;
    }
    // The value 100 matches no real entry, so the SwitchWeapon(0) that follows in Start is not
    // dismissed as the gun already held.
    CurrentWeaponIndex = kNoWeapon;
  } else if (catalogue) {
    // This order gives the fixed indices 0, 1 and 2 that the SwitchTo methods use outside a
    // campaign.
    copy(catalogue->GetCurrentUsingPistol());
    copy(catalogue->GetCurrentUsingRifle());
    copy(catalogue->GetCurrentUsingSniper());
  }
  // The hands go in last and as the same object rather than a copy, so Start can find them by
  // comparing references.
  if (GrenadeHands) Weapons.push_back(GrenadeHands);
}

void WeaponSwitch::HideTrajectoryLine() {
  auto* hud = UIManagerGameplay::GetInstance();
  if (hud && hud->GrenadeTrajectoryLine) hud->GrenadeTrajectoryLine->SetActive(false);
}

void WeaponSwitch::SwitchToPistol() {
  HideTrajectoryLine();
  SwitchWeapon(0);
}

void WeaponSwitch::SwitchToRifle() {
  HideTrajectoryLine();
  SwitchWeapon(IsCampaign() ? 0 : 1);
}

// A campaign loadout is [level gun, hands]: index 2 would be past its end.
void WeaponSwitch::SwitchToSniper() {
  HideTrajectoryLine();
  SwitchWeapon(IsCampaign() ? 0 : 2);
}

void WeaponSwitch::SwitchToGrenade() {
  // The line below is set at once, while the hands themselves appear after the show delay.
  SwitchWeapon(_grenadeIndexInAllWeapons);
  auto* hud = UIManagerGameplay::GetInstance();
  if (hud && hud->GrenadeTrajectoryLine)
    hud->GrenadeTrajectoryLine->SetActive(RemoteValueFetch::GrenadesNumber > 0);
}

// Stops at the ends instead of wrapping: with four entries, stepping +1 from 3 gives 4 and is
// ignored, as is -1 from 0.
void WeaponSwitch::NextWeapon(int val) {
  int next = CurrentWeaponIndex + val;
  if (next >= 0 && next < static_cast<int>(Weapons.size())) SwitchWeapon(next);
}

engine::GameObject* WeaponSwitch::GetCurrentWeaponObject() const {
  if (CurrentWeaponIndex < 0 || CurrentWeaponIndex >= static_cast<int>(Weapons.size()))
    return nullptr;
  return Weapons[static_cast<std::size_t>(CurrentWeaponIndex)].get();
}

void WeaponSwitch::SwitchWeapon(int weaponNum) {
  Debugger::Log("Selected weapon num is: " + std::to_string(weaponNum));
  // Pressing the button of the current gun ends here, before the saved number, the aim or the
  // animation is touched.
  if (weaponNum == CurrentWeaponIndex) return;
  // An index past the loadout would leave nothing in hand and every gun hidden.
  if (weaponNum < 0 || weaponNum >= static_cast<int>(Weapons.size()) ||
      !Weapons[static_cast<std::size_t>(weaponNum)])
    return;
  if (!_avoidFirstGameWeaponSwitch) {
    // Has to come before CurrentWeaponIndex changes, because the held gun is looked up through it.
    engine::GameObject* inHand = GetCurrentWeaponObject();
    auto* held = inHand ? inHand->GetComponent<Ostrel::Weapon>() : nullptr;
    if (held && held->_isAiming) {
      Debugger::Log("aiming again in weaponswitch");
      if (auto* body = PlayerBoyController::GetInstance()) body->Aim();
    }
  }
  engine::Prefs::SetInt(Constants::CurrentWeaponNum, weaponNum);
  if (engine::Button* aim = AimButton()) aim->interactable = true;
  if (weaponNum != _grenadeIndexInAllWeapons) PointerImageManager::SetPointerImage(true);
  CurrentWeaponIndex = weaponNum;
  if (auto* body = PlayerBoyController::GetInstance()) body->DisableShooting();

  engine::GameObject* gun = Weapons[static_cast<std::size_t>(weaponNum)].get();
  auto* weapon = gun->GetComponent<Ostrel::Weapon>();
  const Ostrel::WeaponSettingSO* settings = weapon ? weapon->weaponSetting.get() : nullptr;
  // An entry without a Weapon or its settings counts as Melee, so no gun button is highlighted,
  // and the match state and carried weight keep their previous values.
  Ostrel::WeaponType type = settings ? settings->weaponType : Ostrel::WeaponType::Melee;
  // DefaultGunIndex keeps the player's arsenal choice (a gun id 12-14): the match end and the
  // grenade save store it, so a switch index here would lose that choice.
  if (settings) {
    if (GameManager* game = GameManager::GetInstance()) {
      game->SetBulletPowerValue(settings->BulletPowerVal, type == Ostrel::WeaponType::SniperGun);
      game->_currentWeapon = std::string(Ostrel::WeaponTypeName(type));
    }
    if (auto* body = Ostrel::FPSController::GetInstance())
      body->SetWeaponWeight(settings->WeaponsWeight);
  }
  // Clearing the whole row first leaves at most one button highlighted.
  for (auto& button : WeaponButtons)
    if (auto* look = button ? button->GetComponent<WeaponButtonSelectionVisual>() : nullptr)
      look->Unselect();
  // Takes a button position, not a WeaponType value: the row runs pistol 0, rifle 1, sniper 2,
  // while the enum has rifle 0, sniper 1, pistol 2. Short lists and empty entries are tolerated.
  auto select = [this](std::size_t i) {
    if (i < WeaponButtons.size() && WeaponButtons[i])
      if (auto* look = WeaponButtons[i]->GetComponent<WeaponButtonSelectionVisual>())
        look->Selected();
  };
  if (settings && type == Ostrel::WeaponType::RifleGun) {
    select(1);
    ShowShootButton();
  } else if (settings && type == Ostrel::WeaponType::SniperGun) {
    select(2);
  } else if (settings && type == Ostrel::WeaponType::PistolGun) {
    select(0);
    ShowShootButton();
  }

  // Stays true until ShowWeapon runs.
  SwitchingWeapon = true;
  if (WeaponSwitchAnimator) {
    // Remembers the first movement flag that is on and turns it off for the switch. If "Run" is
    // on, _initState becomes 1 and ShowWeapon turns "Run" back on. The initial 4 lies outside the
    // array, so nothing is restored before a flag has been found.
    for (int i = 0; i < 3; ++i) {
      if (WeaponSwitchAnimator->GetBool(kMoveFlags[i])) {
        _initState = i;
        WeaponSwitchAnimator->SetBool(kMoveFlags[i], false);
        break;
      }
    }
  }
  // ShowWeapon reads CurrentWeaponIndex when it runs, so two switches within 0.1 s both end on the
  // later gun.
  Invoke("ShowWeapon", kShowDelay);

  // The controller is pointed at the new gun's animator and animation manager now, before the gun
  // is shown.
  if (auto* body = Ostrel::FPSController::GetInstance()) {
    body->CurrentWeaponsAnimator = gun->GetComponentInChildren<engine::Animator>(true);
    body->NewWeaponsAnimationManager =
        gun->GetComponentInChildren<Zelkora::FPS::Weapons::WeaponAnimationManager>(true);
  }
  LevelDetailsForCampaign* level = LevelDesigner::CurrentLevelDetails.get();
  if (IsCampaign() && level && level->IsNightMode)
    if (auto* body = PlayerBoyController::GetInstance()) {
      // The night effect belongs to the gun, so the reference is replaced on each night-level
      // switch and may become null.
      body->PostProcessingForGreenScope = gun->GetComponentInChildren<PostProcessingEffect>(true);
      if (body->PostProcessingForGreenScope) body->PostProcessingForGreenScope->SetEnabled(true);
    }
}

// Second half of a switch, also called directly after a grenade throw. It hides the whole list,
// hands included, before showing one entry, so it needs no record of what was visible.
void WeaponSwitch::ShowWeapon() {
  for (auto& entry : Weapons)
    if (entry) entry->SetActive(false);
  if (_thisAudioSource && SwitchGunAudio) _thisAudioSource->PlayOneShot(SwitchGunAudio, 1.f);
  engine::GameObject* gun = GetCurrentWeaponObject();
  if (gun) {
    gun->SetActive(true);
    CurrentGun = gun;
    if (GameManager* game = GameManager::GetInstance()) game->CurrentWeaponGameObject = gun;
  }
  if (WeaponSwitchAnimator && _initState >= 0 && _initState < 3)
    WeaponSwitchAnimator->SetBool(kMoveFlags[_initState], true);
  SwitchingWeapon = false;
  // The main camera is looked up afresh after the objects are swapped, since a gun can carry a
  // camera of its own; the clip planes are set again for the same reason.
  if (engine::Camera* view = engine::Camera::main()) {
    if (auto* snap = engine::FindObjectOfType<AutoShootManager>())
      snap->MainCameraTransform = view->transform();
    view->farClipPlane = kFarClip;
    view->nearClipPlane = kNearClip;
  }
  // With the index outside the list the guns stay hidden, but SwitchingWeapon has already been
  // cleared, so the switch does not hang.
  if (!gun) return;
  auto* weapon = gun->GetComponent<Ostrel::Weapon>();
  const Ostrel::WeaponSettingSO* settings = weapon ? weapon->weaponSetting.get() : nullptr;
  // Without settings the button keeps its current visibility.
  if (engine::Button* aim = AimButton(); aim && settings)
    aim->gameObject()->SetActive(settings->canUseScope || settings->CanAim);
  AutoShootManager::ToShoot = true;
  if (auto* health = PlayersHealthManager::GetInstance())
    health->MainCamera = gun->GetComponentInChildren<engine::Camera>(true);
}

void WeaponSwitch::SetGunButtonsInteractable(bool on) {
  for (auto& button : WeaponButtons)
    if (button) button->interactable = on;
}

void WeaponSwitch::GrenadeThrow() {
  StartCoroutine(GrenadeLock());
}

// Saves the auto-shoot mode, turns it off for the lock and then puts it back. The mode sits in a
// member rather than a local because ShowDefaultGunAfterGrenadeThrown restores it too. Disabling
// the throw button blocks a second press during the lock, which would save the cleared false as
// the mode to restore.
engine::Coroutine WeaponSwitch::GrenadeLock() {
  autoshoot = AutoShootManager::AutoShootMode;
  AutoShootManager::AutoShootMode = false;
  if (GrenadeThrowButton) GrenadeThrowButton->interactable = false;
  SetGunButtonsInteractable(false);
  co_await engine::WaitForSeconds{kGrenadeLockSeconds};
  SetGunButtonsInteractable(true);
  AutoShootManager::AutoShootMode = autoshoot;
  if (GrenadeThrowButton) GrenadeThrowButton->interactable = true;
}

void WeaponSwitch::HideAimButtonForSeconds(float t) {
  StartCoroutine(HideAimButton(t));
}

// Toggles the button component, not its object, so it does not disturb the visibility ShowWeapon
// sets. The button is fetched again after the wait because the HUD may have gone.
engine::Coroutine WeaponSwitch::HideAimButton(float t) {
  if (engine::Button* aim = AimButton()) aim->SetEnabled(false);
  co_await engine::WaitForSeconds{t};
  if (engine::Button* aim = AimButton()) aim->SetEnabled(true);
}

// Picks no gun itself: it shows whatever CurrentWeaponIndex points at, and restores the auto-shoot
// mode saved by GrenadeLock without waiting for the lock to end.
void WeaponSwitch::ShowDefaultGunAfterGrenadeThrown() {
  AutoShootManager::AutoShootMode = autoshoot;
  ShowWeapon();
}
