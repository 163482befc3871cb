#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

// Damps an animated rotation: after each frame's animation only `LerpScale` of the turn away
// from the starting rotation shows.
class MinimizeRotation : public engine::Component {
 public:
  glm::quat _initRotation{1.f, 0.f, 0.f, 0.f};
  float LerpScale = 0.f;

  void Start() override;
  void LateUpdate() override;
};
