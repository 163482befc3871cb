/*
 * Pairs a store item's id and category with the owned count, compares by value, and lists its
 * fields for serialization.
 */
#pragma once

#include <cstdint>
#include <string_view>

#include "core/AssetData.h"

// One owned store item.
struct PurchaseRecord {
  std::int32_t AssetId = 0;
  AssetData::AmoType Category = AssetData::AmoType::Guns;
  std::int32_t PurchaseCount = 0;

  bool operator==(const PurchaseRecord&) const = default;

  static constexpr std::string_view kNrbfTypeName = "PurchaseRecord";
  static constexpr bool kNrbfByReference = true;
  // S may deduce as const, so the list suits reading and writing.
  template <class S, class F>
  static void NrbfFields(S& s, F&& field) {
    field("AssetId", s.AssetId);
    field("Category", s.Category);
    field("PurchaseCount", s.PurchaseCount);
  }
};
