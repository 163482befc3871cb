#pragma once

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Camera;
class RectTransform;
}  // namespace engine

// Whether a screen point lies on the arsenal's gun picture.
class PointerWithinGunImageTest : public engine::Component {
 public:
  static engine::Ref<PointerWithinGunImageTest> _instance;
  static PointerWithinGunImageTest* GetInstance();

  engine::Ref<engine::RectTransform> GunRect;
  engine::Ref<engine::Camera> RenderingCamera;

  bool IsInTouchWithinGunRect(glm::vec2 point) const;
};
