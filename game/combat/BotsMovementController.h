#pragma once

#include <glm/glm.hpp>
#include <vector>
#include "combat/SourceAndDestinationCoordinates.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/presentation/SkinnedMeshRenderer.h"

// A bot's movement along its route.
class BotsMovementController : public engine::Component {
 public:
  engine::Ref<SourceAndDestinationCoordinates> SourceAndDestination;
  glm::vec3 DestinationPoint{0.f};
  std::vector<engine::Ref<engine::SkinnedMeshRenderer>> AllSkinMeshRenderers;
};
