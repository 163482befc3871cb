/*
 * Finds the map's holder of sniper layouts and picks the one for the current level, activating it
 * before handing it out.
 */
#include "missions/SniperLevelPositions.h"

#include "engine/Engine.h"
#include "match/MapPartsManager.h"
#include "missions/MissionSetChoice.h"

engine::Ref<SniperLevelPositions> SniperLevelPositions::Instance;

namespace {
const bool registered =
    engine::ProcessStatics::Register([] { SniperLevelPositions::Instance = nullptr; });
}  // namespace

SniperLevelPositions* SniperLevelPositions::GetInstance() {
  if (!Instance) Instance = engine::FindObjectOfType<SniperLevelPositions>();
  return Instance.get();
}

SniperLevelPositionsManager* SniperLevelPositions::GetAPosition() {
  // The choice depends on the map, the map part and the level record's index. A negative result
  // means no layout, and an empty slot in the list is answered with null as well.
  const int index = MissionSetChoice::Index(
      "SniperLevelPositions", MapPartsManager::CurrentMap, MapPartsManager::_mapPart,
      MissionSetChoice::RecordIndex(), Positions.size(), true);
  if (index < 0) return nullptr;
  auto* set = Positions[static_cast<std::size_t>(index)].get();
  if (!set) return nullptr;
  set->gameObject()->SetActive(true);
  return set;
}
