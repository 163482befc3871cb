#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "core/AssetData.h"
#include "core/PurchaseRecord.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

// Holds the player's inventory (the purchase records) and a copy of the store catalogue for
// the whole process, seeds the inventory on the first run and saves it.
class FetchingAndUpdatingGamestoreMainMenu : public engine::Component {
 public:
  static engine::Ref<FetchingAndUpdatingGamestoreMainMenu> _instance;
  static FetchingAndUpdatingGamestoreMainMenu* GetInstance();

  // First-run counts.
  std::int32_t ScarBullet_Default_Count = 0;
  std::int32_t AR15Bullet_Default_Count = 0;
  std::int32_t SniperBullet_Default_Count = 0;
  std::int32_t Grenade_Default_Count = 0;
  std::int32_t Helmet_Default_Count = 0;
  std::int32_t Kelvar_Default_Count = 0;

  // The catalogue, copied from the store when the first instance starts; the ledger reads
  // prices from it after the menu is left.
  std::vector<AssetData> AssetDataInfo;
  // The live inventory, shared with the store component and read and written by the ledger.
  std::shared_ptr<std::vector<PurchaseRecord>> PurchasedRecords;
  // The default gun (12 Scar, 13 AR15, 14 sniper); the authored value is the default.
  std::int32_t CurrentDefaultGunId = 12;

  void Awake() override;
  void Start() override;

  // Loads the inventory; on a first run the six seeded records replace it only when the file is
  // missing or unreadable.
  void LoadPurchaseRecord();
  // Writes the inventory, then stores the default gun; false, logged, when the write failed.
  bool SavePurchaseRecord();

  // The live list, made empty when there is none yet.
  std::vector<PurchaseRecord>& Records();
};
