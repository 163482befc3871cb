/*
 * Finds the map's holder of position sets and picks one for the current map and part, switching on
 * the one chosen and leaving the others as they are.
 */
#include "missions/FireModePositions.h"

#include "engine/Engine.h"
#include "match/MapPartsManager.h"
#include "missions/MissionSetChoice.h"

engine::Ref<FireModePositions> FireModePositions::Instance;

namespace {
const bool registered =
    engine::ProcessStatics::Register([] { FireModePositions::Instance = nullptr; });
}  // namespace

FireModePositions* FireModePositions::GetInstance() {
  if (!Instance) Instance = engine::FindObjectOfType<FireModePositions>();
  return Instance.get();
}

FireModePositionManager* FireModePositions::GetAPosition() {
  // The random pick is a candidate passed to MissionSetChoice; an empty list passes 0, since no
  // range could be drawn from it.
  const int index = MissionSetChoice::Index(
      "FireModePositions", MapPartsManager::CurrentMap, MapPartsManager::_mapPart,
      PositionsList.empty() ? 0 : engine::Random::Range(0, static_cast<int>(PositionsList.size())),
      PositionsList.size(), true);
  if (index < 0) return nullptr;
  auto* set = PositionsList[static_cast<std::size_t>(index)].get();
  if (!set) return nullptr;
  set->gameObject()->SetActive(true);
  return set;
}

void FireModePositions::Start() {
  Instance = this;
}
