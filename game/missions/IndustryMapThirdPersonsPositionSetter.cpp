/*
 * Keeps one of two position sets: map part 1 keeps ThirdPersonsPositions1, any other value keeps
 * ThirdPersonsPosition2. The shared Instance is pointed at the kept set before the other is
 * destroyed.
 */
#include "missions/IndustryMapThirdPersonsPositionSetter.h"

#include "engine/Engine.h"
#include "match/MapPartsManager.h"
#include "missions/RescueHostageThirdPersonPositions.h"

void IndustryMapThirdPersonsPositionSetter::Start() {
  engine::Ref<engine::GameObject>& unused =
      MapPartsManager::_mapPart == 1 ? ThirdPersonsPosition2 : ThirdPersonsPositions1;
  // With no set to remove, Instance is left for its own lookup.
  if (!unused) return;
  // The destroy lands at the frame's end; forget a cached pick of the wrong one now.
  if (auto* cached = RescueHostageThirdPersonPositions::Instance.get();
      cached && cached->gameObject() == unused.get())
    RescueHostageThirdPersonPositions::Instance = nullptr;
  engine::GameObject* keep =
      (MapPartsManager::_mapPart == 1 ? ThirdPersonsPositions1 : ThirdPersonsPosition2).get();
  if (keep)
    if (auto* places = keep->GetComponent<RescueHostageThirdPersonPositions>())
      RescueHostageThirdPersonPositions::Instance = places;
  engine::Destroy(unused.get());
}
