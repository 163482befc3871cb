#pragma once

#include <functional>
#include <string>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

class GameObject;
class Transform;

// A template: a named function that builds an object tree under the root it is given.
// Instantiate runs it with hooks held back, so the tree wakes with its built values; a builder
// that deactivates the root leaves the copy asleep until it is activated.
struct Prefab {
  std::string name;
  std::function<void(GameObject& root)> build;
  explicit operator bool() const { return static_cast<bool>(build); }
};

// The copy is named "<name>(Clone)", placed at the world pose under `parent`.
GameObject* Instantiate(const Prefab& prefab, const glm::vec3& position = glm::vec3(0.f),
                        const glm::quat& rotation = glm::quat(1.f, 0.f, 0.f, 0.f),
                        Transform* parent = nullptr);
GameObject* Instantiate(const Prefab& prefab, Transform* parent);

}  // namespace engine
