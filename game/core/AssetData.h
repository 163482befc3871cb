#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// One store catalogue item, as authored. Only AmoType reaches a save file (in the purchase
// records); the item itself is authored data.
struct AssetData {
  enum class PurchaseType : std::int32_t { Cash = 0, Gold = 1 };
  enum class AmoType : std::int32_t {
    Guns = 0,
    Bullet = 1,
    Grenade = 2,
    Helmet = 3,
    Kelvar = 4,
    HelmetAndKelvar = 5
  };

  std::int32_t AssetID = 0;
  std::string Name;
  std::uint32_t Price = 0;
  PurchaseType CashType = PurchaseType::Cash;
  std::int32_t Quantity = 1;
  std::string Image;  // the picture, by sprite name
  bool Brought = false;
  bool IsPurchaseRequired = false;
  std::int32_t ReferenceAssetID = -1;
  AmoType Category = AmoType::Guns;

  AssetData() = default;
  explicit AssetData(std::int32_t id) : AssetID(id) {}

  bool GetBrought() const { return Brought; }
  void SetBrought(bool value) { Brought = value; }

  // Whether the live profile's balance in the item's currency covers its price.
  bool IsBuyable() const;
};

constexpr std::string_view NrbfEnumName(AssetData::PurchaseType) {
  return "AssetData+PurchaseType";
}
constexpr std::string_view NrbfEnumName(AssetData::AmoType) {
  return "AssetData+AmoType";
}
