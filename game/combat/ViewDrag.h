#pragma once

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Transform;
}

// The mouse look of an older build, bound in scenes that still hold it.
class ViewDrag : public engine::Component {
 public:
  glm::vec3 _initPosition{0.f};
  glm::vec3 _currentMousePosition{0.f};
  engine::Ref<engine::Transform> PlayersTransform;
  int DragSpeed = 5;
  glm::vec2 _difference{0.f};

  void DragTheView();
};
