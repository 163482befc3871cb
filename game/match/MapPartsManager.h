#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
}

// Which map, and which part of the industrial map, is played.
class MapPartsManager : public engine::Component {
 public:
  static int _mapPart;
  static std::string CurrentMap;
  static bool WinterMapUnlockedForTheFirstTime;
  static bool ScifiMapUnlockedForTheFirstTime;
  static engine::Ref<MapPartsManager> Instance;
  // Instance when set, else the component found, not stored.
  static MapPartsManager* GetInstance();

  engine::Ref<engine::GameObject> MapPart1, MapPart2;

  // Shows only the industrial map part that is played.
  void SetMapPartsFalse();
  void SetMapPart(int part) { _mapPart = part; }
};
