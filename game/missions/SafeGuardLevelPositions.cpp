#include "missions/SafeGuardLevelPositions.h"

#include "engine/Engine.h"
#include "match/MapPartsManager.h"
#include "missions/MissionSetChoice.h"

engine::Ref<SafeGuardLevelPositions> SafeGuardLevelPositions::Instance;

namespace {
const bool registered =
    engine::ProcessStatics::Register([] { SafeGuardLevelPositions::Instance = nullptr; });
}  // namespace

SafeGuardLevelPositions* SafeGuardLevelPositions::GetInstance() {
  if (!Instance) Instance = engine::FindObjectOfType<SafeGuardLevelPositions>();
  return Instance.get();
}

SafeGuardPositionsManager* SafeGuardLevelPositions::GetAPosition() {
  const int index = MissionSetChoice::Index(
      "SafeGuardLevelPositions", MapPartsManager::CurrentMap, MapPartsManager::_mapPart,
      MissionSetChoice::RecordIndex(), Positions.size(), true);
  if (index < 0) return nullptr;
  auto* set = Positions[static_cast<std::size_t>(index)].get();
  if (!set) return nullptr;
  set->gameObject()->SetActive(true);
  return set;
}
