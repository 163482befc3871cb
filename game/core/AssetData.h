#pragma once

#include <cstdint>
#include <string_view>

// A store catalogue item. Only its enumerations are here so far: the saved purchase records
// use AmoType; the item's members come with the store.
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
};

constexpr std::string_view NrbfEnumName(AssetData::PurchaseType) {
  return "AssetData+PurchaseType";
}
constexpr std::string_view NrbfEnumName(AssetData::AmoType) {
  return "AssetData+AmoType";
}
