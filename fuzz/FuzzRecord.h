/*
 * Maps a record number to its C++ type and wraps that type in the versioned envelope that the seed
 * writer serializes with Names().
 */
#pragma once

// The record type a fuzz target reads, chosen by FUZZ_RECORD at build time.
#include <deque>
#include <vector>

#include "core/DayRecord.h"
#include "core/FileManagerMainMenu.h"
#include "core/LevelInfo.h"
#include "core/PersonalInfoMainMenu.h"
#include "core/PurchaseRecord.h"
#include "frontend/ButtonPosition.h"
#include "frontend/SettingsManagerMainMenu.h"

namespace fuzz {

// Left undefined, so a number without a specialisation fails to compile. MakeSeeds.cpp uses the
// same numbers, 2 for level_stars for example, so change both together.
template <int Kind>
struct RecordOf;
template <>
struct RecordOf<1> {
  using type = PersonalInfoMainMenu;
};
template <>
struct RecordOf<2> {
  using type = std::vector<LevelInfo>;
};
template <>
struct RecordOf<3> {
  using type = std::vector<PurchaseRecord>;
};
template <>
struct RecordOf<4> {
  using type = SettingsManagerMainMenu::SettingsWrapper;
};
template <>
struct RecordOf<5> {
  using type = std::deque<DayRecord>;
};
template <>
struct RecordOf<6> {
  using type = ButtonPosition;
};

template <int Kind>
using Envelope = FileManagerMainMenu::VersionPackedSerializedData<typename RecordOf<Kind>::type>;

// Built on the first call, then shared by reference.
inline const engine::serialization::NrbfNames& Names() {
  static const engine::serialization::NrbfNames names{
      std::string(FileManagerMainMenu::kLibraryName)};
  return names;
}

}  // namespace fuzz
