#pragma once

#include <memory>
#include <string>
#include <vector>

#include "combat/WeaponSettingSO.h"
#include "core/GunTemplate.h"

class NewGunsUnlockDetails;

// The gun catalogue's authored values ("guns.json" in the data root): every gun's settings
// record and the default gun of each kind. A gun with a bad required field is reported with the
// file and field and left out; a bad optional field takes the record's built-in value.
struct GunCatalogueData {
  std::vector<GunTemplate> guns;
  std::shared_ptr<Ostrel::WeaponSettingSO> defaultPistol, defaultRifle, defaultSniper;

  static constexpr const char* kFileName = "guns.json";
  static GunCatalogueData Load();
  // The gun of that name; null when there is none.
  std::shared_ptr<Ostrel::WeaponSettingSO> Find(const std::string& weaponName) const;
  void Apply(NewGunsUnlockDetails& catalogue) const;
};
