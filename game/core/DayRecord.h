/*
 * Holds two counters and hands them by name to a callback through one template, so that different
 * stream types share one field order.
 */
#pragma once

#include <cstdint>
#include <string_view>

// The statistics of one finished match.
struct DayRecord {
  std::int32_t Kills = 0;
  std::int32_t Headshots = 0;

  bool operator==(const DayRecord&) const = default;

  static constexpr std::string_view kNrbfTypeName = "DayRecord";
  static constexpr bool kNrbfByReference = true;
  template <class S, class F>
  static void NrbfFields(S& s, F&& field) {
    field("Kills", s.Kills);
    field("Headshots", s.Headshots);
  }
};
