/*
 * Pairs a level number with the compile-time name, flag and field visitor through which generic
 * code can handle it.
 */
#pragma once

#include <cstdint>
#include <string_view>

// One completed campaign level.
struct LevelInfo {
  std::int32_t Level = 0;

  bool operator==(const LevelInfo&) const = default;

  static constexpr std::string_view kNrbfTypeName = "LevelInfo";
  static constexpr bool kNrbfByReference = false;
  template <class S, class F>
  static void NrbfFields(S& s, F&& field) {
    field("Level", s.Level);
  }
};
