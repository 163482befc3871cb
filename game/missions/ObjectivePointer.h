#pragma once

#include <string>

#include <glm/glm.hpp>

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

// What the two objective pointers share: the distance label and the arrow's spin.
class ObjectivePointer {
 public:
  // Whole metres toward zero, then "M": 37.8 m reads "37M".
  static std::string DistanceText(float metres);
  // Moves `lookAt` to the arrow, faces it at `target`, and spins the arrow in the screen plane
  // by the yaw read back (z = -90 - yaw). Returns the arrow's new local angles.
  static glm::vec3 PointArrow(engine::Transform& lookAt, engine::Transform& arrow,
                              const glm::vec3& target);
  // The user's aim object once the user's soldier has made it, else null.
  static engine::GameObject* PlayersLookAt();
  // The user's object, else null.
  static engine::GameObject* Player();
};
