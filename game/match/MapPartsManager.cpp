/*
 * Keeps the chosen map and industrial part in statics and hides the part not played. SetMapPart
 * must come before SetMapPartsFalse, which looks up both part roots and switches off the other
 * one.
 */
#include "match/MapPartsManager.h"

#include "engine/Engine.h"
#include "match/MapPartOneGetter.h"
#include "match/MapPartTwoGetter.h"

int MapPartsManager::_mapPart = 0;
std::string MapPartsManager::CurrentMap;
bool MapPartsManager::WinterMapUnlockedForTheFirstTime = false;
bool MapPartsManager::ScifiMapUnlockedForTheFirstTime = false;
engine::Ref<MapPartsManager> MapPartsManager::Instance;

namespace {
const bool registered = engine::ProcessStatics::Register([] {
  MapPartsManager::_mapPart = 0;
  MapPartsManager::CurrentMap.clear();
  MapPartsManager::WinterMapUnlockedForTheFirstTime = false;
  MapPartsManager::ScifiMapUnlockedForTheFirstTime = false;
  MapPartsManager::Instance = nullptr;
});
}  // namespace

MapPartsManager* MapPartsManager::GetInstance() {
  if (Instance) return Instance.get();
  return engine::FindObjectOfType<MapPartsManager>();
}

void MapPartsManager::SetMapPartsFalse() {
  // With 0, the starting value, or any other number, both parts and the stored references stay as
  // they are.
  if (_mapPart != 1 && _mapPart != 2) return;
  auto* one = MapPartOneGetter::GetInstance();
  auto* two = MapPartTwoGetter::GetInstance();
  MapPart1 = one ? one->gameObject() : nullptr;
  MapPart2 = two ? two->gameObject() : nullptr;
  // Only the unused part is switched off; the played one is never switched on here, so it must
  // already be active.
  if (_mapPart == 1 && MapPart2) MapPart2->SetActive(false);
  if (_mapPart == 2 && MapPart1) MapPart1->SetActive(false);
}
