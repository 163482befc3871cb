#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

// The device's gyroscope. The game switches it on with `enabled`; while it is off, or on a device
// without one, the readings stay at rest (identity attitude, zero rates).
struct Gyroscope {
  bool enabled = false;
  glm::quat attitude{1.f, 0.f, 0.f, 0.f};
  glm::vec3 rotationRate{0.f};          // radians per second about the device's axes
  glm::vec3 rotationRateUnbiased{0.f};  // the same with the drift removed
  glm::vec3 gravity{0.f, -1.f, 0.f};
  glm::vec3 userAcceleration{0.f};
  float updateInterval = 0.02f;
};

}  // namespace engine
