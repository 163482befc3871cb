/*
 * Holds the running balances, ammunition and prices in statics, fills them from the saved records
 * and writes them back. FetchDataFromRemote has to come first: it reads one stored bullet total
 * per gun and splits it into loaded bullets, full magazines and loose spares. SaveData joins the
 * three parts into one total again, and UpdatePurchasedData follows it with the balances. The
 * GameCompleted forms fold a match into the live profile and then save. The loaded_ flag guards
 * the writes of ledger values, so the starting zeros cannot replace what the player has saved.
 */
#include "core/RemoteValueFetch.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "combat/AmmoManager.h"
#include "core/Constants.h"
#include "core/Debugger.h"
#include "core/FetchingAndUpdatingGamestoreMainMenu.h"
#include "core/FetchingAndUpdatingPlayerManagerMainMenu.h"
#include "core/SaturatingMath.h"
#include "engine/core/ProcessStatics.h"
#include "engine/core/Runtime.h"
#include "engine/storage/Prefs.h"
#include "frontend/PlayerProfileManagerMainMenu.h"
#include "frontend/SettingsManagerMainMenu.h"
#include "match/GameManager.h"

// The reset callback below repeats these starting values; change both together, or a reset leaves
// a different state from a fresh process.
int RemoteValueFetch::ScarMagazines = 0;
int RemoteValueFetch::ScarBullets = 0;
int RemoteValueFetch::PistolMagazines = 1;
int RemoteValueFetch::PistolBullets = 6;
int RemoteValueFetch::AR15Magazines = 0;
int RemoteValueFetch::AR15bullets = 0;
int RemoteValueFetch::SniperMagazines = 0;
int RemoteValueFetch::SniperBullets = 0;
int RemoteValueFetch::GrenadesNumber = 0;
int RemoteValueFetch::HelmetNumber = 0;
int RemoteValueFetch::JackerNumber = 0;
int RemoteValueFetch::DefaultGunIndex = 0;
int RemoteValueFetch::TotalCash = 0;
int RemoteValueFetch::TotalGold = 0;
int RemoteValueFetch::HelmetPrice = 0;
int RemoteValueFetch::KelvarPrice = 0;
int RemoteValueFetch::GrenadePrice = 0;
int RemoteValueFetch::ScarMagazinePrice = 0;
int RemoteValueFetch::AR15MagazinePrice = 0;
int RemoteValueFetch::SniperMagazinePrice = 0;
int RemoteValueFetch::ScarExtraaBullets = 0;
int RemoteValueFetch::AR15ExtraaBullets = 0;
int RemoteValueFetch::SniperExtraaBullets = 0;
// The split at load reads these capacities, so a gun's upgraded capacity has to be in place before
// FetchDataFromRemote runs.
int RemoteValueFetch::ScarMagazineCapacity = 20;
int RemoteValueFetch::AR15magazinecapacity = 20;
int RemoteValueFetch::SniperMagazineCapacity = 10;
engine::Ref<RemoteValueFetch> RemoteValueFetch::Instance;
bool RemoteValueFetch::loaded_ = false;
// This registration is a class member because loaded_ is private: a lambda in a member's
// initializer may reach it, while the one in the unnamed namespace below may not.
const bool RemoteValueFetch::loadedRegistered_ =
    engine::ProcessStatics::Register([] { loaded_ = false; });

namespace {
using R = RemoteValueFetch;
using Amo = AssetData::AmoType;

const bool registered = engine::ProcessStatics::Register([] {
  R::ScarMagazines = 0;
  R::ScarBullets = 0;
  R::PistolMagazines = 1;
  R::PistolBullets = 6;
  R::AR15Magazines = 0;
  R::AR15bullets = 0;
  R::SniperMagazines = 0;
  R::SniperBullets = 0;
  R::GrenadesNumber = 0;
  R::HelmetNumber = 0;
  R::JackerNumber = 0;
  R::DefaultGunIndex = 0;
  R::TotalCash = 0;
  R::TotalGold = 0;
  R::HelmetPrice = 0;
  R::KelvarPrice = 0;
  R::GrenadePrice = 0;
  R::ScarMagazinePrice = 0;
  R::AR15MagazinePrice = 0;
  R::SniperMagazinePrice = 0;
  R::ScarExtraaBullets = 0;
  R::AR15ExtraaBullets = 0;
  R::SniperExtraaBullets = 0;
  R::ScarMagazineCapacity = 20;
  R::AR15magazinecapacity = 20;
  R::SniperMagazineCapacity = 10;
  R::Instance = nullptr;
});

// The count at an ammunition index, null outside 1 to 11.
int* Slot(int index) {
  switch (index) {
    case Constants::ScarMagazinesIndex:
      return &R::ScarMagazines;
    case Constants::ScarBulletsIndex:
      return &R::ScarBullets;
    case Constants::PistolMagazinesIndex:
      return &R::PistolMagazines;
    case Constants::PistolBulletsIndex:
      return &R::PistolBullets;
    case Constants::AR15MagazinesIndex:
      return &R::AR15Magazines;
    case Constants::AR15bulletsIndex:
      return &R::AR15bullets;
    case Constants::SniperMagazinesIndex:
      return &R::SniperMagazines;
    case Constants::SniperBulletsIndex:
      return &R::SniperBullets;
    case Constants::GrenadesNumberIndex:
      return &R::GrenadesNumber;
    case Constants::HelmetNumberIndex:
      return &R::HelmetNumber;
    case Constants::JackerNumberIndex:
      return &R::JackerNumber;
    default:
      return nullptr;
  }
}

// A gun's loose spare bullets and magazine state, null for ids other than 12 to 14.
struct GunAmmo {
  // The pointers refer to the ledger's statics and own nothing; writing through them changes the
  // ledger, and the capacity is read at its current value.
  int* extra;
  int* magazines;
  int* capacity;
};
std::optional<GunAmmo> Gun(int gunIndex) {
  switch (gunIndex) {
    case Constants::ScarGunIndex:
      return GunAmmo{&R::ScarExtraaBullets, &R::ScarMagazines, &R::ScarMagazineCapacity};
    case Constants::AR15GunIndex:
      return GunAmmo{&R::AR15ExtraaBullets, &R::AR15Magazines, &R::AR15magazinecapacity};
    case Constants::SniperGunIndex:
      return GunAmmo{&R::SniperExtraaBullets, &R::SniperMagazines, &R::SniperMagazineCapacity};
    default:
      return std::nullopt;
  }
}

// An item without a record counts as 0, the same as a missing list. With duplicate ids the first
// record wins, which is also the one WriteRecord updates.
int RecordCount(const std::vector<PurchaseRecord>* records, int assetId) {
  if (!records) return 0;
  for (const PurchaseRecord& r : *records)
    if (r.AssetId == assetId) return r.PurchaseCount;
  return 0;
}

// Gives 0 for an item that is not in the catalogue, and caps a price above 2^31 - 1 so that the
// cast to int cannot turn it negative.
int CataloguePrice(const std::vector<AssetData>* catalogue, int assetId) {
  if (!catalogue) return 0;
  for (const AssetData& a : *catalogue)
    if (a.AssetID == assetId)
      return static_cast<int>(std::min<std::uint32_t>(a.Price, std::numeric_limits<int>::max()));
  return 0;
}

// On entry `bullets` is the gun's whole stored total; on return it is only the loaded part.
// Running this twice without reading the total again would lose the magazines and spares.
void LoadGun(int& bullets, int& magazines, int& spare, int capacity) {
  R::Split s = R::SplitBullets(bullets, capacity);
  bullets = s.loaded;
  magazines = s.magazines;
  spare = s.spare;
}

// Totals in 64 bits, saturated: a long run of purchases must not wrap a count negative.
int GunTotal(int spare, int loaded, int magazines, int capacity) {
  // The inverse of SplitBullets: 7 spare, 20 loaded and 1 magazine of 20 give 47 again. This holds
  // only while the capacity is the one used for the split. A negative capacity counts as 0, so
  // magazines then add nothing.
  long long total = static_cast<long long>(spare) + loaded +
                    static_cast<long long>(magazines) * std::max(capacity, 0);
  return static_cast<int>(std::clamp<long long>(total, std::numeric_limits<int>::min(),
                                                std::numeric_limits<int>::max()));
}

void WriteRecord(std::vector<PurchaseRecord>& records, int assetId, Amo category, int count) {
  for (PurchaseRecord& r : records)
    if (r.AssetId == assetId) {
      r.PurchaseCount = count;
      return;
    }
  // The seeded inventory holds all six; a record lost from the file is added back rather than
  // dropping what the ledger counted.
  records.push_back({assetId, category, count});
}

// Negative balances become 0 before the cast; converted directly, -1 would turn into the largest
// 64-bit value.
std::uint64_t ToSavedBalance(int balance) {
  return static_cast<std::uint64_t>(std::max(balance, 0));
}

// The pointer is borrowed from the singleton's shared pointer, so use it at once and do not keep
// it. Null means no singleton or no profile.
PersonalInfoMainMenu* LiveProfile() {
  auto* data = FetchingAndUpdatingPlayerManagerMainMenu::GetInstance();
  return data ? data->PlayerSavedInfo.get() : nullptr;
}
}  // namespace

RemoteValueFetch* RemoteValueFetch::GetInstance() {
  return engine::CachedInstance(Instance);
}

RemoteValueFetch::Split RemoteValueFetch::SplitBullets(int total, int capacity) {
  // With no usable capacity everything is loaded, which also keeps the division below from
  // dividing by zero.
  if (capacity <= 0) return {std::max(total, 0), 0, 0};
  // With a capacity of 20, a total of 47 gives full = 2 and rest = 7: one full magazine goes into
  // the gun, so the result is 20 loaded, 1 magazine and 7 spare.
  int full = total / capacity;
  // A remainder of a negative total would be negative in C++, so totals below 1 give 0.
  int rest = total < 1 ? 0 : total % capacity;
  if (full >= 1) return {capacity, full - 1, rest};
  // Less than one magazine goes straight into the gun: 7 bullets at capacity 20 give 7 loaded, no
  // magazines and no spares.
  return {rest, 0, 0};
}

// The comparison is made in 64 bits before narrowing, so a balance of 3,000,000,000 becomes
// 2,147,483,647 rather than a negative number.
int RemoteValueFetch::ToLedgerBalance(std::uint64_t balance) {
  return static_cast<int>(std::min<std::uint64_t>(
      balance, static_cast<std::uint64_t>(std::numeric_limits<int>::max())));
}

void RemoteValueFetch::FetchDataFromRemote() {
  auto* store = FetchingAndUpdatingGamestoreMainMenu::GetInstance();
  const std::vector<PurchaseRecord>* records =
      store && store->PurchasedRecords ? store->PurchasedRecords.get() : nullptr;
  // At this point the three gun fields hold whole stored totals; LoadGun splits them further down.
  // Without a store these counts become 0, while the default gun keeps its value.
  ScarBullets = RecordCount(records, Constants::ScarBulletsIndex);
  AR15bullets = RecordCount(records, Constants::AR15bulletsIndex);
  SniperBullets = RecordCount(records, Constants::SniperBulletsIndex);
  HelmetNumber = RecordCount(records, Constants::HelmetNumberIndex);
  JackerNumber = RecordCount(records, Constants::JackerNumberIndex);
  GrenadesNumber = RecordCount(records, Constants::GrenadesNumberIndex);
  if (store) DefaultGunIndex = store->CurrentDefaultGunId;
  // Without a live profile the ledger keeps the balances it had.
  if (PersonalInfoMainMenu* profile = LiveProfile()) {
    TotalCash = ToLedgerBalance(profile->TotalCash);
    TotalGold = ToLedgerBalance(profile->TotalGold);
  }
  const std::vector<AssetData>* catalogue = store ? &store->AssetDataInfo : nullptr;
  HelmetPrice = CataloguePrice(catalogue, Constants::HelmetNumberIndex);
  KelvarPrice = CataloguePrice(catalogue, Constants::JackerNumberIndex);
  // A magazine's price is filed under the gun's bullet id, the same id that carries the stored
  // bullet total.
  ScarMagazinePrice = CataloguePrice(catalogue, Constants::ScarBulletsIndex);
  AR15MagazinePrice = CataloguePrice(catalogue, Constants::AR15bulletsIndex);
  SniperMagazinePrice = CataloguePrice(catalogue, Constants::SniperBulletsIndex);
  GrenadePrice = CataloguePrice(catalogue, Constants::GrenadesNumberIndex);
  // Has to follow the record reads above, because each call replaces a gun's total with its loaded
  // part.
  LoadGun(ScarBullets, ScarMagazines, ScarExtraaBullets, ScarMagazineCapacity);
  LoadGun(AR15bullets, AR15Magazines, AR15ExtraaBullets, AR15magazinecapacity);
  LoadGun(SniperBullets, SniperMagazines, SniperExtraaBullets, SniperMagazineCapacity);
  loaded_ = true;
}

bool RemoteValueFetch::IsLoaded() {
  return loaded_;
}

bool RemoteValueFetch::UpdatePurchasedData() {
  // Checked here as well as in SaveData so that the log says the balances were held back too.
  if (!loaded_) {
    Debugger::Log("the ledger was never loaded; its balances and counts are not saved");
    return false;
  }
  // The items reach the disk before the money.
  if (!SaveData()) {
    Debugger::Log("the inventory could not be saved; the balances are not saved either");
    return false;
  }
  // The items are already saved here, so a missing profile still gives false although the
  // inventory was written.
  PersonalInfoMainMenu* profile = LiveProfile();
  if (!profile) return false;
  profile->TotalCash = ToSavedBalance(TotalCash);
  profile->TotalGold = ToSavedBalance(TotalGold);
  // The singleton needs no null check: LiveProfile has just found a profile through it.
  return FetchingAndUpdatingPlayerManagerMainMenu::GetInstance()->SavePersonalInfo();
}

bool RemoteValueFetch::SaveData() {
  if (!loaded_) {
    Debugger::Log("the ledger was never loaded; the inventory is not saved");
    return false;
  }
  bool saved = false;
  auto* store = FetchingAndUpdatingGamestoreMainMenu::GetInstance();
  if (store) {
    std::vector<PurchaseRecord>& records = store->Records();
    // Only the joined total is stored for a gun, under its bullet id; the magazine and spare
    // counts get no record of their own and are worked out again at the next load.
    WriteRecord(records, Constants::ScarBulletsIndex, Amo::Bullet,
                GunTotal(ScarExtraaBullets, ScarBullets, ScarMagazines, ScarMagazineCapacity));
    WriteRecord(records, Constants::AR15bulletsIndex, Amo::Bullet,
                GunTotal(AR15ExtraaBullets, AR15bullets, AR15Magazines, AR15magazinecapacity));
    WriteRecord(
        records, Constants::SniperBulletsIndex, Amo::Bullet,
        GunTotal(SniperExtraaBullets, SniperBullets, SniperMagazines, SniperMagazineCapacity));
    WriteRecord(records, Constants::HelmetNumberIndex, Amo::Helmet, HelmetNumber);
    WriteRecord(records, Constants::JackerNumberIndex, Amo::Kelvar, JackerNumber);
    WriteRecord(records, Constants::GrenadesNumberIndex, Amo::Grenade, GrenadesNumber);
    // Set before SavePurchaseRecord so that the store already holds the ledger's choice of gun
    // when it saves.
    store->CurrentDefaultGunId = DefaultGunIndex;
    saved = store->SavePurchaseRecord();
  } else {
    Debugger::Log("no store data; the inventory is not saved");
  }
  // The settings are saved even when the store is missing or its write failed, and their outcome
  // does not affect the result.
  SettingsManagerMainMenu::SaveSettingsData();
  return saved;
}

bool RemoteValueFetch::SaveStoredItemPurchase(const std::function<void()>& storeItem) {
  // An empty function is skipped; the flush and the balance write still take place.
  if (storeItem) storeItem();
  if (!engine::Prefs::Save()) {
    Debugger::Log("the unlocked item could not be saved; the balances are not saved");
    return false;
  }
  return UpdatePurchasedData();
}

bool RemoteValueFetch::GrantToSavedRecords(const std::function<bool()>& grant) {
  // An unloaded ledger has no changes to keep, so the save is skipped. A failed save is logged and
  // the grant still goes ahead.
  if (loaded_ && !UpdatePurchasedData())
    Debugger::Log("the ledger's changes could not be saved before the grant");
  bool granted = grant ? grant() : false;
  // Reloads whether or not the grant succeeded, so the ledger counts as loaded after this call
  // even if it was not before.
  FetchDataFromRemote();
  return granted;
}

void RemoteValueFetch::UpdateGameNumber() {
  // Touches only the profile's match count, so it works without a loaded ledger; with no player
  // data, nothing is counted.
  auto* data = FetchingAndUpdatingPlayerManagerMainMenu::GetInstance();
  if (!data) return;
  data->PlayerSavedInfo->TotalGame = SaturatingMath::Add(data->PlayerSavedInfo->TotalGame, 1);
  data->SavePersonalInfo();
}

void RemoteValueFetch::FoldMatch(int totalKills, int totalDeath, int totalBulletFires,
                                 int totalHeadshots, int totalGrenade, int cash, int gold,
                                 bool win) {
  // Changes the live profile in memory only; FinishMatch does the saving, so it has to follow.
  PersonalInfoMainMenu* p = LiveProfile();
  if (!p) return;
  using SaturatingMath::Add;
  p->TotalBulletFires = Add(p->TotalBulletFires, totalBulletFires);
  if (win) p->TotalWins = Add(p->TotalWins, 1);
  p->TotalDeaths = Add(p->TotalDeaths, totalDeath);
  p->TotalKills = Add(p->TotalKills, totalKills);
  p->TotalGrenades = Add(p->TotalGrenades, totalGrenade);
  p->TotalHeadShot = Add(p->TotalHeadShot, totalHeadshots);
  // A ledger never loaded holds no balances of the player's.
  if (!loaded_) {
    Debugger::Log("the ledger was never loaded; the match's cash and gold are not saved");
    return;
  }
  // `cash` and `gold` are the new balances, not the match's earnings, and replace the old ones:
  // with 1000 saved and 1300 passed, the profile holds 1300. The counters above are added to
  // instead.
  p->TotalCash = ToSavedBalance(cash);
  p->TotalGold = ToSavedBalance(gold);
}

void RemoteValueFetch::FinishMatch(int totalKills, int totalHeadshots) {
  // SaveDailyRecord takes headshots before kills, the reverse of this method's own parameters;
  // both are ints, so the compiler would not notice a swap.
  PlayerProfileManagerMainMenu::SaveDailyRecord(totalHeadshots, totalKills);
  if (auto* data = FetchingAndUpdatingPlayerManagerMainMenu::GetInstance()) {
    data->SavePersonalInfo();
    data->SaveLevelInfo();
  }
  // Needs no check of its own, since SaveData refuses and logs when the ledger was never loaded.
  SaveData();
}

void RemoteValueFetch::GameCompleted(int totalKills, int totalDeath, int totalBulletFires,
                                     int totalHeadshots, int totalGrenade, int cash, int gold,
                                     int /*stars*/, int levelNo, bool win) {
  FoldMatch(totalKills, totalDeath, totalBulletFires, totalHeadshots, totalGrenade, cash, gold,
            win);
  if (auto* data = FetchingAndUpdatingPlayerManagerMainMenu::GetInstance()) {
    // The list may not exist yet, so an empty one is made before its size is read.
    if (!data->LevelInfos) data->LevelInfos = std::make_shared<std::vector<LevelInfo>>();
    // Adds an entry only when the list is shorter than the level number: with 3 entries, finishing
    // level 4 adds one and replaying level 2 adds none. The signed cast matters, because a
    // negative level number compared with an unsigned size would count as huge.
    if (static_cast<long long>(data->LevelInfos->size()) < levelNo)
      data->LevelInfos->push_back({levelNo});
  }
  FinishMatch(totalKills, totalHeadshots);
}

void RemoteValueFetch::GameCompleted(int totalKills, int totalDeath, int totalBulletFires,
                                     int totalHeadshots, int totalGrenade, int cash, int gold,
                                     bool win) {
  // The team form leaves the level list alone; otherwise it takes the same two steps as the
  // campaign form.
  FoldMatch(totalKills, totalDeath, totalBulletFires, totalHeadshots, totalGrenade, cash, gold,
            win);
  FinishMatch(totalKills, totalHeadshots);
}

int RemoteValueFetch::GetNumberOfAmmo(int type) {
  int* slot = Slot(type);
  return slot ? *slot : 0;
}

void RemoteValueFetch::DecreaseAmmoCount(int index, int num) {
  // Widened to 64 bits before the sign is flipped, since negating the smallest int would overflow.
  // A negative `num` raises the count.
  if (int* slot = Slot(index)) *slot = SaturatingMath::Add(*slot, -static_cast<std::int64_t>(num));
}

void RemoteValueFetch::SetAmmoCountValue(int index, int num) {
  if (int* slot = Slot(index)) *slot = num;
}

bool RemoteValueFetch::CanfireCurrentWeapon() {
  GameManager* game = GameManager::GetInstance();
  // Without a running match there is no current weapon, so nothing can fire.
  if (!game) return false;
  const std::string& weapon = game->GetCurrentWeapon();
  // The sum mixes magazines and bullets and is no bullet count; it only tells whether anything is
  // left in any of the three places.
  if (weapon == Constants::ScarGun) return ScarExtraaBullets + ScarMagazines + ScarBullets > 0;
  if (weapon == Constants::AR15Gun) return AR15ExtraaBullets + AR15Magazines + AR15bullets > 0;
  if (weapon == Constants::Sniper) return SniperExtraaBullets + SniperMagazines + SniperBullets > 0;
  // The pistol can fire whatever its counts are.
  if (weapon == Constants::Pistol) return true;
  if (weapon == Constants::Granade) return GrenadesNumber > 0;
  // A weapon name that matches none of the above cannot fire.
  return false;
}

int RemoteValueFetch::GetExtraaBulletsCount(int GunIndex) {
  auto gun = Gun(GunIndex);
  return gun ? *gun->extra : 0;
}

void RemoteValueFetch::SetExtraaBulletsCount(int GunIndex, int num) {
  // Stores the number as given and makes no magazine from it; AddExtraaBullets does that.
  if (auto gun = Gun(GunIndex)) *gun->extra = num;
}

void RemoteValueFetch::AddExtraaBullets(int GunIndex, int ExtraaBullets) {
  auto gun = Gun(GunIndex);
  if (!gun) return;
  *gun->extra = SaturatingMath::Add(*gun->extra, ExtraaBullets);
  // With capacity 20, adding 10 to 15 spares gives 25, which becomes one more magazine and 5
  // spares. As only one magazine is made per call, adding 50 to none leaves 30 spares beside the
  // new magazine; the gun's total is right either way.
  int capacity = *gun->capacity;
  // Without a magazine size there is no full magazine to make.
  if (capacity > 0 && *gun->extra >= capacity) {
    *gun->extra -= capacity;
    *gun->magazines = SaturatingMath::Add(*gun->magazines, 1);
  }
}

void RemoteValueFetch::SetWeaponsAmmoDetails() {
  // Copies the counts as they stand now, so later changes to the ledger reach the managers only
  // through another call. Empty entries are skipped, and a manager with an unlisted name keeps its
  // values.
  for (auto& weapon : Weapons) {
    if (!weapon) continue;
    const std::string& key = weapon->WeaponName;
    if (key == Constants::Pistol) {
      weapon->_currentNoOfAmmo = 5;
      weapon->_currentMagaxine = 1;
    } else if (key == Constants::ScarGun) {
      // A gun's manager receives the loaded bullets and the full magazines; the loose spares stay
      // in the ledger and are read with GetExtraaBulletsCount.
      weapon->_currentNoOfAmmo = ScarBullets;
      weapon->_currentMagaxine = ScarMagazines;
    } else if (key == Constants::AR15Gun) {
      weapon->_currentNoOfAmmo = AR15bullets;
      weapon->_currentMagaxine = AR15Magazines;
    } else if (key == Constants::Sniper) {
      weapon->_currentNoOfAmmo = SniperBullets;
      weapon->_currentMagaxine = SniperMagazines;
    } else if (key == Constants::Granade) {
      // Grenades have no magazines, so a single count is handed over.
      weapon->NumberOfGrenades = GrenadesNumber;
    }
  }
}
