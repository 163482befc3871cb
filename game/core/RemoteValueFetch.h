#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

class AmmoManager;

// The live wallet and inventory ledger of the whole process: working copies of cash and gold,
// each gun's ammunition split into the loaded magazine, full spare magazines and loose spare
// bullets, grenades, helmets, body armour, the default gun and the consumable prices. Loaded
// from the saved profile and purchase records; every change is written back at once.
class RemoteValueFetch : public engine::Component {
 public:
  static int ScarMagazines;
  static int ScarBullets;
  static int PistolMagazines;
  static int PistolBullets;
  static int AR15Magazines;
  static int AR15bullets;
  static int SniperMagazines;
  static int SniperBullets;
  static int GrenadesNumber;
  static int HelmetNumber;
  static int JackerNumber;
  static int DefaultGunIndex;
  static int TotalCash;
  static int TotalGold;
  static int HelmetPrice;
  static int KelvarPrice;
  static int GrenadePrice;
  static int ScarMagazinePrice;
  static int AR15MagazinePrice;
  static int SniperMagazinePrice;
  static int ScarExtraaBullets;
  static int AR15ExtraaBullets;
  static int SniperExtraaBullets;
  static int ScarMagazineCapacity;
  static int AR15magazinecapacity;
  static int SniperMagazineCapacity;

  static engine::Ref<RemoteValueFetch> Instance;
  static RemoteValueFetch* GetInstance();

  // Loads the ledger from the live records. Balances are saturated to 0 .. 2^31 - 1.
  static void FetchDataFromRemote();
  // True once FetchDataFromRemote has run in this process. Until then the ledger holds no
  // balances or counts of the player's, and writes none.
  static bool IsLoaded();
  // SaveData first (the items), then profile balances = the ledger's (never below zero) and the
  // profile saved, so a failure between the writes favours the player. False, logged, when the
  // ledger is not loaded or a write failed; a failed items write leaves the profile unwritten.
  static bool UpdatePurchasedData();
  // Writes the ledger into the purchase records and saves them, then saves the settings. False,
  // logged, and nothing written when the ledger is not loaded; false when the records' write
  // failed.
  static bool SaveData();

  // A purchase whose item is a stored setting (a map or weather unlock, an unlock-progress
  // claim, a gun upgrade): the caller has taken the price from the ledger; `storeItem` stores
  // the item in the stored settings, which are flushed to disk before the balances are written.
  // When the flush fails the balances are not written and the result is false.
  static bool SaveStoredItemPurchase(const std::function<void()>& storeItem);
  // A grant written to the saved records and profile directly (a rewarded-ad pack): the
  // ledger's own changes are saved first, `grant` applies and saves the grant, then the ledger
  // reloads from what was saved, so no later ledger save takes the grant back. Gives what
  // `grant` gives.
  static bool GrantToSavedRecords(const std::function<bool()>& grant);
  // Counts a match in the saved profile.
  static void UpdateGameNumber();
  // Folds one finished match into the saved state: the campaign form, then the team form. The
  // counters saturate at the 32-bit limit. A ledger never loaded leaves the profile's cash and
  // gold as they are (its own are not the player's).
  static void GameCompleted(int totalKills, int totalDeath, int totalBulletFires,
                            int totalHeadshots, int totalGrenade, int cash, int gold, int stars,
                            int levelNo, bool win);
  static void GameCompleted(int totalKills, int totalDeath, int totalBulletFires,
                            int totalHeadshots, int totalGrenade, int cash, int gold, bool win);

  // The counts by ammunition index 1 to 11; other indices read 0 and change nothing.
  static int GetNumberOfAmmo(int type);
  static void DecreaseAmmoCount(int index, int num);
  static void SetAmmoCountValue(int index, int num);
  static bool CanfireCurrentWeapon();

  // Spare loose bullets by gun id (12 Scar, 13 AR15, 14 sniper); other ids read 0.
  static int GetExtraaBulletsCount(int GunIndex);
  static void SetExtraaBulletsCount(int GunIndex, int num);
  // Adds spare bullets; a full magazine's worth becomes one magazine (once per call).
  static void AddExtraaBullets(int GunIndex, int ExtraaBullets);

  // The match's ammunition managers, and the ledger's counts handed to them by weapon key.
  std::vector<engine::Ref<AmmoManager>> Weapons;
  void SetWeaponsAmmoDetails();

  // Splits `total` bullets with `capacity` a magazine into the loaded bullets, full spare
  // magazines and loose spare bullets. A capacity of 0 or less loads every bullet.
  struct Split {
    int loaded = 0;
    int magazines = 0;
    int spare = 0;
  };
  static Split SplitBullets(int total, int capacity);
  // Saturates a saved balance into the ledger's range.
  static int ToLedgerBalance(std::uint64_t balance);

 private:
  static bool loaded_;
  static const bool loadedRegistered_;
  static void FoldMatch(int totalKills, int totalDeath, int totalBulletFires, int totalHeadshots,
                        int totalGrenade, int cash, int gold, bool win);
  static void FinishMatch(int totalKills, int totalHeadshots);
};
