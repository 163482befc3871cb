/*
 * Keeps the player's inventory and default gun in memory across scenes and moves them to and from
 * storage. Awake settles which instance survives, Start copies the catalogue, and the store
 * component's Start calls LoadPurchaseRecord. Loading and saving work on the list that Records
 * returns, which the store component shares by pointer. The load reads IsFirstGame, so the player
 * manager must have made that decision beforehand.
 */
#include "core/FetchingAndUpdatingGamestoreMainMenu.h"

#include "core/Constants.h"
#include "core/FetchingAndUpdatingPlayerManagerMainMenu.h"
#include "core/FileManagerMainMenu.h"
#include "core/GameStoreManagerMainMenu.h"
#include "core/PlayerConstantDataMainMenu.h"
#include "engine/core/GameObject.h"
#include "engine/core/ProcessStatics.h"
#include "engine/core/Runtime.h"
#include "engine/storage/Prefs.h"

using C = PlayerConstantDataMainMenu;
using Amo = AssetData::AmoType;

engine::Ref<FetchingAndUpdatingGamestoreMainMenu> FetchingAndUpdatingGamestoreMainMenu::_instance;

namespace {
const bool registered = engine::ProcessStatics::Register(
    [] { FetchingAndUpdatingGamestoreMainMenu::_instance = nullptr; });

// Both ends count as guns: with the ids given in the header, 12, 13 and 14 pass, while 11 and 15
// do not.
bool IsGunId(int id) {
  return id >= Constants::ScarGunIndex && id <= Constants::SniperGunIndex;
}
}  // namespace

FetchingAndUpdatingGamestoreMainMenu* FetchingAndUpdatingGamestoreMainMenu::GetInstance() {
  return engine::CachedInstance(_instance);
}

void FetchingAndUpdatingGamestoreMainMenu::Awake() {
  // Only a second instance is destroyed; returning at once keeps it from taking over _instance.
  if (_instance && _instance.get() != this) {
    engine::Destroy(gameObject());
    return;
  }
  _instance = this;
  engine::DontDestroyOnLoad(gameObject());
}

void FetchingAndUpdatingGamestoreMainMenu::Start() {
  if (GameStoreManagerMainMenu* store = GameStoreManagerMainMenu::GetInstance())
    AssetDataInfo = store->AssetDataInfo;
}

std::vector<PurchaseRecord>& FetchingAndUpdatingGamestoreMainMenu::Records() {
  if (!PurchasedRecords) PurchasedRecords = std::make_shared<std::vector<PurchaseRecord>>();
  return *PurchasedRecords;
}

void FetchingAndUpdatingGamestoreMainMenu::LoadPurchaseRecord() {
  std::vector<PurchaseRecord>& records = Records();
  float version = 0.f;
  // The file is read into the shared list itself, so holders of the pointer see the result; a
  // failed read leaves the list empty.
  bool read = FileManagerMainMenu::GetInstance().DeserializeAndGetData(
      records, version, std::string(C::ASSETPURCHASEINFOPATH));
  auto* player = FetchingAndUpdatingPlayerManagerMainMenu::GetInstance();
  // A first run never replaces an inventory that reads (the stored settings may have been lost).
  if (player && player->IsFirstGame && !read) {
    records.clear();
    records.push_back({Constants::AR15bulletsIndex, Amo::Bullet, AR15Bullet_Default_Count});
    records.push_back({Constants::SniperBulletsIndex, Amo::Bullet, SniperBullet_Default_Count});
    records.push_back({Constants::ScarBulletsIndex, Amo::Bullet, ScarBullet_Default_Count});
    records.push_back({Constants::GrenadesNumberIndex, Amo::Grenade, Grenade_Default_Count});
    records.push_back({Constants::HelmetNumberIndex, Amo::Helmet, Helmet_Default_Count});
    records.push_back({Constants::JackerNumberIndex, Amo::Kelvar, Kelvar_Default_Count});
    // Saving at once creates the inventory file, whose absence would make LoadLevelInfo report a
    // first run again.
    FileManagerMainMenu::GetInstance().SerializeAndSave(
        records, std::string(C::ASSETPURCHASEINFOPATH), 1.0f);
  }
  // A stored id that is no gun keeps the default gun as it is.
  int stored = engine::Prefs::GetInt(C::CURRENTLYSELECTEDGUN, CurrentDefaultGunId);
  if (IsGunId(stored)) CurrentDefaultGunId = stored;
}

bool FetchingAndUpdatingGamestoreMainMenu::SavePurchaseRecord() {
  bool saved = FileManagerMainMenu::GetInstance().SerializeAndSave(
      Records(), std::string(C::ASSETPURCHASEINFOPATH), 1.0f);
  // The gun is stored even when the inventory write failed, so a false result speaks for the
  // inventory alone.
  engine::Prefs::SetInt(C::CURRENTLYSELECTEDGUN, CurrentDefaultGunId);
  return saved;
}
