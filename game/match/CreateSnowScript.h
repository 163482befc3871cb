#pragma once

#include <memory>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
class Material;
}  // namespace engine

// The snow effect: the map's meshes take the snow-covered look (soldiers and the user's gun
// keep their own), and the snowfall keeps over the player.
class CreateSnowScript : public engine::Component {
 public:
  int _soldierLayer = 8;
  int _playerGunLayer = 21;
  std::shared_ptr<engine::Material> ReferenceMaterial;
  engine::Ref<engine::GameObject> Snow;
  engine::Ref<engine::GameObject> Player;
  glm::vec3 _pos{0.f};

  void Awake() override;
  void Update() override;
};
