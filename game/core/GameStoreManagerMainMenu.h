#pragma once

#include <memory>
#include <vector>

#include "core/AssetData.h"
#include "core/PersonalInfoMainMenu.h"
#include "core/PurchaseRecord.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "services/RewardCallbackData.h"

class GunsDetailsArsenalPanel;

// The main-menu store: the authored catalogue, purchases with cash or gold or for a rewarded
// video, and the store panel's button handlers.
class GameStoreManagerMainMenu : public engine::Component {
 public:
  static engine::Ref<GameStoreManagerMainMenu> _instance;
  static GameStoreManagerMainMenu* GetInstance();

  std::vector<AssetData> AssetDataInfo;
  // The live inventory, shared with the store-data singleton (taken at start).
  std::shared_ptr<std::vector<PurchaseRecord>> PurchasedRecords;

  std::vector<AssetData> _AssetGroupList;
  int CurrentShowCaseIndex = 0;
  AssetData::AmoType SelectedAmoType = AssetData::AmoType::Bullet;

  // Store panel.
  engine::Ref<engine::Image> CashImage, GoldImage;
  engine::Ref<engine::GameObject> ArsenalPanel;
  engine::Ref<engine::Button> NextButton, PrevButton, BuyButton, DefaultButton, BackButton;
  engine::Ref<engine::GameObject> AmmoAdBadge, HelmetAndKelvarAdBadge;
  engine::Ref<engine::Text> CountText, CashText, GoldText, AmountText, PriceText, NameText,
      QuantityText;
  engine::Ref<engine::GameObject> AmmoPanel;
  std::vector<engine::Ref<engine::Image>> AmmoPanelImages;
  engine::Ref<engine::Button> BulletAddButton, HelmetAndKelvarButton;
  engine::Ref<GunsDetailsArsenalPanel> GunsDetails;

  void Awake() override;
  void Start() override;

  // Counts saturate at the 32-bit limits.
  void AddAsset(int assetId, AssetData::AmoType category, int value);
  // Refuses (false) when the balance in the item's currency is short of its price. Saves the
  // purchase records first, then the profile: when the records' write fails nothing is taken
  // (count and balance go back), when the profile's write fails the item is kept; either way
  // false, logged.
  bool BuyAsset(const AssetData& item);
  // Grants the item without taking money, saves records then profile, reloads the ledger;
  // false when a write failed.
  bool BuyAssetViaAds(const AssetData& item);
  bool IsBuyable() const;
  void DisplayItemOnPanel() {}

  void BuyButtonPressed();
  void BuyItem(int currentshowcaseindex);
  void DefaultButtonPressed();
  void NextButtonPressed();
  void PrevButtonPressed();
  void ShowNewItem(int showcaseIndex);
  void FlushData();

  // The rewarded video's outcome for the item on show.
  void AdViewedForItem(Zelkora::AdManager::RewardCallbackData callbackData);

  // The item on show; null when the list is empty or the index is outside it.
  const AssetData* ItemOnShow() const;

 private:
  std::vector<PurchaseRecord>& Records();
  void ShowBalances(const PersonalInfoMainMenu& profile);
};
