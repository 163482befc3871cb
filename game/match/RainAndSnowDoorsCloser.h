#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
}

// The doors of each map that the weather scenes keep shut; data only.
class RainAndSnowDoorsCloser : public engine::Component {
 public:
  enum class ThisMap { Industrial = 0, Dirt = 1, Winter = 2 };

  ThisMap ThisMapType = ThisMap::Industrial;
  std::vector<engine::Ref<engine::GameObject>> DirtMapDoors, IndustrialMapDoors, WinterMapDoors;
};
