/*
 * Turns a wanted position set index into one that fits the list, or -1 when the list is empty.
 */
#include "missions/MissionSetChoice.h"

#include <string>

#include "core/Constants.h"
#include "engine/core/Log.h"
#include "match/LevelDesigner.h"

int MissionSetChoice::Index(std::string_view who, std::string_view map, int mapPart, int wanted,
                            std::size_t count, bool followsMapPart) {
  // The caller's index is discarded here: part 1 plays set 0, another part set 1. The result still
  // passes the range check below.
  if (followsMapPart && map == Constants::IndustrialMap) wanted = mapPart == 1 ? 0 : 1;
  if (count == 0) {
    engine::Log::Error(std::string(who) +
                       ": the map holds no position set; the mission is not set up");
    return -1;
  }
  // With three sets, 2 is kept, while 3 and -1 both become 0.
  if (wanted < 0 || static_cast<std::size_t>(wanted) >= count) {
    engine::Log::Warning(std::string(who) + ": position set " + std::to_string(wanted) +
                         " is not on the map (" + std::to_string(count) +
                         " sets); set 0 is played");
    return 0;
  }
  return wanted;
}

int MissionSetChoice::RecordIndex() {
  return LevelDesigner::CurrentLevelDetails ? LevelDesigner::CurrentLevelDetails->PositionIndex : 0;
}
