#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
}

// Hides a list of the map's objects each time it is enabled.
class MapObjectsSetFalse : public engine::Component {
 public:
  std::vector<engine::Ref<engine::GameObject>> ObjectsToSetFalse;
  void OnEnable() override;
};
