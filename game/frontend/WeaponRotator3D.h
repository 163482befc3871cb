#pragma once

#include <glm/glm.hpp>

#include "engine/core/Component.h"

// Turns the arsenal's displayed gun: slowly on its own, or under the player's finger while the
// press began on the gun's picture, fading the screen's details while the finger turns it.
class WeaponRotator3D : public engine::Component {
 public:
  // Local rotation (degrees) the gun shows from each time the screen opens.
  static constexpr glm::vec3 _defaultRotation{0.f, -90.f, 0.f};
  // Degrees a second on its own, and per pixel of drag per second of frame time.
  static constexpr float _rotationMultiplier = 15.f;
  // A smaller horizontal move between frames is a held finger, not a turn.
  static constexpr float kMoveThreshold = 0.01f;

  glm::vec2 _prevTouchPosition{0.f};
  bool _rotate = false;

  void OnEnable() override;
  void Update() override;
};
