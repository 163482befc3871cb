#pragma once

#include <vector>
#include "combat/SourceAndDestinationCoordinates.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

// The map's route points.
class SourcesAndDestinationManager : public engine::Component {
 public:
  static engine::Ref<SourcesAndDestinationManager> Instance;
  static SourcesAndDestinationManager* GetInstance();

  std::vector<engine::Ref<SourceAndDestinationCoordinates>> SADMap1;
};
