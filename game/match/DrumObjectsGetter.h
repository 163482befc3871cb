#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
}

// The arrow pointers over the map's explosive drums.
class DrumObjectsGetter : public engine::Component {
 public:
  static engine::Ref<DrumObjectsGetter> Instance;
  static DrumObjectsGetter* GetInstance();

  std::vector<engine::Ref<engine::GameObject>> ArrowPointers;
};
