#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "combat/WeaponSettingSO.h"
#include "core/GunTemplate.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

// The gun catalogue: the authored gun templates sorted and split by kind, which guns the
// player owns (every catalogue gun), and the gun of each kind in use.
class NewGunsUnlockDetails : public engine::Component {
 public:
  static engine::Ref<NewGunsUnlockDetails> Instance;
  static NewGunsUnlockDetails* GetInstance();

  // Authored with WeaponIndex 0, 1, 2 ... without gaps, so that after sorting a gun's index is
  // its position.
  std::vector<GunTemplate> AllGuns;
  std::vector<GunTemplate> Pistols, Rifles, Snipers;
  std::shared_ptr<Ostrel::WeaponSettingSO> DefaultPistol, DefaultRifleGun, DefaultSniper;

  static int MaxUnlockedPistolIndex;
  static int MaxUnlockedRifleIndex;
  static int MaxUnlcokedSniperIndex;
  static int CurrentUsingPistolIndex;
  static int CurrentUsingRifleIndex;
  static int CurrentUsingSniperIndex;
  static int CampaignModeCurrentUsingWeaponIndex;
  // Mirrors the campaign index for display.
  int CampaignCurrentWeaponIndex = 0;

  static constexpr std::string_view CurrentPistolPrefs = "currentpistolprefs";
  static constexpr std::string_view CurrentRiflePrefs = "currentrifleprefs";
  static constexpr std::string_view CurrentSniperPrefs = "currentsniperprefs";

  void Awake() override;
  void Update() override;

  bool CheckIfGunUnlocked(const std::string& gunsName) const;
  void NewGunUnlocked(const std::string& gunsName, bool isDefaultGun);
  void SetCurrentUsingWeapon(const Ostrel::WeaponSettingSO& thisweapon);

  // The template in use of each kind. A stored index outside the catalogue, or of a gun of
  // another kind, gives the kind's highest gun; null when the catalogue has none of the kind.
  const GunTemplate* GetCurrentUsingPistol() const;
  const GunTemplate* GetCurrentUsingRifle() const;
  const GunTemplate* GetCurrentUsingSniper() const;
  const GunTemplate* GetHighestPistolUnlocked() const;
  const GunTemplate* GetHighestRifleUnlocked() const;
  const GunTemplate* GetHighestSniperIndex() const;

 private:
  void Build();
  const GunTemplate* GunOfKind(int index, Ostrel::WeaponType kind) const;
  const GunTemplate* HighestOfKind(Ostrel::WeaponType kind) const;
  bool IsOfKind(int index, Ostrel::WeaponType kind) const;
  int ReadCurrent(std::string_view key, Ostrel::WeaponType kind, int maxIndex) const;
};
