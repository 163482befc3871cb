#pragma once

#include <cstddef>
#include <string_view>

// Which position set of a mission holder a level plays. On the industrial map the set follows
// the loaded part for the missions that have one set per part.
class MissionSetChoice {
 public:
  // `wanted` is the record's index (or the shelter's draw); -1 when the list is empty (logged).
  // An index outside the list takes set 0, logged, so a bad record still plays.
  static int Index(std::string_view who, std::string_view map, int mapPart, int wanted,
                   std::size_t count, bool followsMapPart);
  // The level record's PositionIndex; 0 without a record.
  static int RecordIndex();
};
