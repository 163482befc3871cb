#pragma once

#include <cstdint>
#include <vector>

#include "core/AssetData.h"

class FetchingAndUpdatingGamestoreMainMenu;
class GameStoreManagerMainMenu;

// The store's authored values ("store.json" in the data root): the catalogue, the items on
// the store panel, the six first-run counts and the default gun. An item with a bad field is
// reported with the file and field and left out; a bad count takes the built-in value.
struct StoreEditorData {
  std::vector<AssetData> catalogue;
  // Ids of the catalogue items shown on the store panel, in order.
  std::vector<std::int32_t> showcase;
  std::int32_t ScarBullet_Default_Count = 120;
  std::int32_t AR15Bullet_Default_Count = 120;
  std::int32_t SniperBullet_Default_Count = 30;
  std::int32_t Grenade_Default_Count = 3;
  std::int32_t Helmet_Default_Count = 1;
  std::int32_t Kelvar_Default_Count = 1;
  std::int32_t CurrentDefaultGunId = 12;

  static constexpr const char* kFileName = "store.json";
  static StoreEditorData Load();
  // The catalogue used when the file has none: the six consumables at their authored prices.
  static std::vector<AssetData> BuiltInCatalogue();
  void Apply(GameStoreManagerMainMenu& store) const;
  void Apply(FetchingAndUpdatingGamestoreMainMenu& data) const;
};
