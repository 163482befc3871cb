#pragma once

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Rigidbody;
}

// On each blood droplet: free while kinematic; flying, it watches the line it moved along each
// frame and leaves a splat where that line meets the default layer. A droplet that has not
// landed within `FlightBound` seconds is freed, so misses never use up the droplets.
class IndividualRBBloodSplat : public engine::Component {
 public:
  engine::Ref<engine::Rigidbody> _rb;
  bool _recorded = false;
  glm::vec3 _prevPos{0.f};
  float FlightBound = 3.f;
  float _flightTime = 0.f;

  void Awake() override;
  void Update() override;

 private:
  void Free();
};
