/*
 * Keeps the gun catalogue in index order and remembers which gun of each kind is in use. Build
 * sorts the templates, splits them by kind, raises the static maxima and then restores the chosen
 * guns from the stored settings. SetCurrentUsingWeapon changes a choice in both the statics and
 * the settings, and the getters turn an index back into a template. An index doubles as a position
 * in AllGuns, so the lookups are right only after the sort and without gaps.
 */
#include "core/NewGunsUnlockDetails.h"

#include <algorithm>

#include "core/Debugger.h"
#include "engine/core/ProcessStatics.h"
#include "engine/core/Runtime.h"
#include "engine/storage/Prefs.h"
#include "services/FireBaseEventsManagerTorvik.h"

using Ostrel::WeaponType;

engine::Ref<NewGunsUnlockDetails> NewGunsUnlockDetails::Instance;
int NewGunsUnlockDetails::MaxUnlockedPistolIndex = 0;
int NewGunsUnlockDetails::MaxUnlockedRifleIndex = 0;
int NewGunsUnlockDetails::MaxUnlcokedSniperIndex = 0;
int NewGunsUnlockDetails::CurrentUsingPistolIndex = 0;
int NewGunsUnlockDetails::CurrentUsingRifleIndex = 0;
int NewGunsUnlockDetails::CurrentUsingSniperIndex = 0;
int NewGunsUnlockDetails::CampaignModeCurrentUsingWeaponIndex = 0;

namespace {
using N = NewGunsUnlockDetails;
// Hands over a function that puts the statics back to the initial values above, so a new static
// needs a line in both places.
const bool registered = engine::ProcessStatics::Register([] {
  N::Instance = nullptr;
  N::MaxUnlockedPistolIndex = 0;
  N::MaxUnlockedRifleIndex = 0;
  N::MaxUnlcokedSniperIndex = 0;
  N::CurrentUsingPistolIndex = 0;
  N::CurrentUsingRifleIndex = 0;
  N::CurrentUsingSniperIndex = 0;
  N::CampaignModeCurrentUsingWeaponIndex = 0;
});

// The name "M4" gives "hasM4unlocked". Changing this format would lose the flags already stored
// under the old keys.
std::string UnlockKey(const std::string& gunsName) {
  return "has" + gunsName + "unlocked";
}
}  // namespace

NewGunsUnlockDetails* NewGunsUnlockDetails::GetInstance() {
  return engine::CachedInstance(Instance);
}

void NewGunsUnlockDetails::Awake() {
  Build();
}

void NewGunsUnlockDetails::Build() {
  // Passing true stores the flag without sending an unlock event, so building the catalogue
  // doesn't report the defaults as new guns.
  for (const auto& gun : {DefaultPistol, DefaultRifleGun, DefaultSniper})
    if (gun) NewGunUnlocked(gun->weaponName, true);

  // A template without a setting sorts as index 0, and equal indices keep their earlier order.
  std::stable_sort(AllGuns.begin(), AllGuns.end(), [](const GunTemplate& a, const GunTemplate& b) {
    int ia = a.weaponSetting ? a.weaponSetting->WeaponIndex : 0;
    int ib = b.weaponSetting ? b.weaponSetting->WeaponIndex : 0;
    return ia < ib;
  });

  // Emptied first so that a second Build doesn't list the guns twice.
  Pistols.clear();
  Rifles.clear();
  Snipers.clear();
  for (const GunTemplate& gun : AllGuns) {
    if (!gun.weaponSetting) continue;
    switch (gun.weaponSetting->weaponType) {
      case WeaponType::PistolGun:
        Pistols.push_back(gun);
        break;
      case WeaponType::SniperGun:
        Snipers.push_back(gun);
        break;
      case WeaponType::RifleGun:
        Rifles.push_back(gun);
        break;
      // Melee weapons and grenades get no list of their own and stay in AllGuns.
      default:
        break;
    }
  }

  // Every catalogue gun is owned, so each maximum is the kind's highest index; never lowered.
  auto raise = [this](int& max, WeaponType kind) {
    if (const GunTemplate* top = HighestOfKind(kind))
      max = std::max(max, top->weaponSetting->WeaponIndex);
  };
  raise(MaxUnlockedPistolIndex, WeaponType::PistolGun);
  raise(MaxUnlockedRifleIndex, WeaponType::RifleGun);
  raise(MaxUnlcokedSniperIndex, WeaponType::SniperGun);

  // Has to follow the sort and the raised maxima: ReadCurrent looks guns up by position and takes
  // the maximum as its default.
  CurrentUsingPistolIndex =
      ReadCurrent(CurrentPistolPrefs, WeaponType::PistolGun, MaxUnlockedPistolIndex);
  CurrentUsingRifleIndex =
      ReadCurrent(CurrentRiflePrefs, WeaponType::RifleGun, MaxUnlockedRifleIndex);
  CurrentUsingSniperIndex =
      ReadCurrent(CurrentSniperPrefs, WeaponType::SniperGun, MaxUnlcokedSniperIndex);
}

int NewGunsUnlockDetails::ReadCurrent(std::string_view key, WeaponType kind, int maxIndex) const {
  // With nothing stored this gives maxIndex, so a player who never chose starts with the kind's
  // maximum. Only the returned value is corrected below; a stale setting stays stored.
  int stored = engine::Prefs::GetInt(key, maxIndex);
  if (IsOfKind(stored, kind)) return stored;
  // A stale or damaged setting (a gun removed from the catalogue, or of another kind) would
  // arm the match with the wrong gun or none: take the kind's best instead.
  if (const GunTemplate* top = HighestOfKind(kind)) return top->weaponSetting->WeaponIndex;
  // Reached when the catalogue has no gun of the kind, in which case the getters return null
  // whatever the index.
  return maxIndex;
}

void NewGunsUnlockDetails::Update() {
  CampaignCurrentWeaponIndex = CampaignModeCurrentUsingWeaponIndex;
}

// A catalogue gun counts as unlocked without a stored flag, so the flag decides only for names
// outside the catalogue.
bool NewGunsUnlockDetails::CheckIfGunUnlocked(const std::string& gunsName) const {
  for (const GunTemplate& gun : AllGuns)
    if (gun.weaponSetting && gun.weaponSetting->weaponName == gunsName) return true;
  return engine::Prefs::GetInt(UnlockKey(gunsName), 0) == 1;
}

void NewGunsUnlockDetails::NewGunUnlocked(const std::string& gunsName, bool isDefaultGun) {
  engine::Prefs::SetInt(UnlockKey(gunsName), 1);
  if (!isDefaultGun) FireBaseEventsManagerTorvik::NewGunUnlocked(gunsName);
}

// The setting and the static are written together so that the next Build restores the gun in use
// now. A melee weapon or grenade has no setting of its own and changes just the campaign index.
void NewGunsUnlockDetails::SetCurrentUsingWeapon(const Ostrel::WeaponSettingSO& thisweapon) {
  int index = thisweapon.WeaponIndex;
  switch (thisweapon.weaponType) {
    case WeaponType::RifleGun:
      engine::Prefs::SetInt(CurrentRiflePrefs, index);
      CurrentUsingRifleIndex = index;
      break;
    case WeaponType::SniperGun:
      engine::Prefs::SetInt(CurrentSniperPrefs, index);
      CurrentUsingSniperIndex = index;
      break;
    case WeaponType::PistolGun:
      engine::Prefs::SetInt(CurrentPistolPrefs, index);
      CurrentUsingPistolIndex = index;
      break;
    default:
      break;
  }
  CampaignModeCurrentUsingWeaponIndex = index;
  Debugger::Log("current using weapon for campaign is set to: " + std::to_string(index));
}

// Takes the index as a position and doesn't compare WeaponIndex itself. The range test comes
// before the cast because a negative index would turn into a huge unsigned one; with 5 guns, 4 is
// the last index accepted.
bool NewGunsUnlockDetails::IsOfKind(int index, WeaponType kind) const {
  if (index < 0 || index >= static_cast<int>(AllGuns.size())) return false;
  const auto& setting = AllGuns[static_cast<std::size_t>(index)].weaponSetting;
  return setting && setting->weaponType == kind;
}

// The result points into AllGuns, so it must not be kept across a change or new sort of that list.
// Null when no gun is of the kind.
const GunTemplate* NewGunsUnlockDetails::HighestOfKind(WeaponType kind) const {
  const GunTemplate* best = nullptr;
  for (const GunTemplate& gun : AllGuns)
    if (gun.weaponSetting && gun.weaponSetting->weaponType == kind &&
        (!best || gun.weaponSetting->WeaponIndex > best->weaponSetting->WeaponIndex))
      best = &gun;
  return best;
}

// If index 2 is a sniper and a rifle is asked for, the highest rifle comes back instead of the gun
// at 2.
const GunTemplate* NewGunsUnlockDetails::GunOfKind(int index, WeaponType kind) const {
  if (IsOfKind(index, kind)) return &AllGuns[static_cast<std::size_t>(index)];
  return HighestOfKind(kind);
}

const GunTemplate* NewGunsUnlockDetails::GetCurrentUsingPistol() const {
  return GunOfKind(CurrentUsingPistolIndex, WeaponType::PistolGun);
}
const GunTemplate* NewGunsUnlockDetails::GetCurrentUsingRifle() const {
  return GunOfKind(CurrentUsingRifleIndex, WeaponType::RifleGun);
}
const GunTemplate* NewGunsUnlockDetails::GetCurrentUsingSniper() const {
  return GunOfKind(CurrentUsingSniperIndex, WeaponType::SniperGun);
}
// The maxima are static and can outlast the catalogue they came from, so they go through the same
// check of range and kind as the guns in use.
const GunTemplate* NewGunsUnlockDetails::GetHighestPistolUnlocked() const {
  return GunOfKind(MaxUnlockedPistolIndex, WeaponType::PistolGun);
}
const GunTemplate* NewGunsUnlockDetails::GetHighestRifleUnlocked() const {
  return GunOfKind(MaxUnlockedRifleIndex, WeaponType::RifleGun);
}
const GunTemplate* NewGunsUnlockDetails::GetHighestSniperIndex() const {
  return GunOfKind(MaxUnlcokedSniperIndex, WeaponType::SniperGun);
}
