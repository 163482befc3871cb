/*
 * Chooses one hostage layout for the current map and part through MissionSetChoice and brings it
 * into play. The rescue point is activated and handed to the HUD pointer before the set itself is
 * shown and returned.
 */
#include "missions/HostessLevelPositions.h"

#include "engine/Engine.h"
#include "match/MapPartsManager.h"
#include "missions/HostessModeShowDistance.h"
#include "missions/MissionSetChoice.h"
engine::Ref<HostessLevelPositions> HostessLevelPositions::Instance;

namespace {
const bool registered =
    engine::ProcessStatics::Register([] { HostessLevelPositions::Instance = nullptr; });
}  // namespace

HostessLevelPositions* HostessLevelPositions::GetInstance() {
  if (!Instance) Instance = engine::FindObjectOfType<HostessLevelPositions>();
  return Instance.get();
}

HostessPositionsList* HostessLevelPositions::GetAPosition() {
  const int index = MissionSetChoice::Index(
      "HostessLevelPositions", MapPartsManager::CurrentMap, MapPartsManager::_mapPart,
      MissionSetChoice::RecordIndex(), HostessPositions.size(), false);
  // Must come before the cast, which would turn -1 into a huge index.
  if (index < 0) return nullptr;
  auto* set = HostessPositions[static_cast<std::size_t>(index)].get();
  if (!set) return nullptr;
  _destinationObject = set->DestinationObject;
  // A set without a rescue point is still shown, and the pointer then keeps its earlier
  // destination.
  if (_destinationObject) {
    _destinationObject->SetActive(true);
    if (auto* pointer = HostessModeShowDistance::GetInstance())
      pointer->DestinationTransform = _destinationObject->transform();
  }
  set->gameObject()->SetActive(true);
  return set;
}
