#pragma once

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Transform;
}

// On a falling-weather emitter: it stays 4 m above what it follows (the player's body, or a
// cut-scene camera), turned with the body's yaw only.
class RainAndSnowFollowPlayer : public engine::Component {
 public:
  static constexpr float kHeight = 4.f;

  engine::Ref<engine::Transform> _playersTransform;
  engine::Ref<engine::Transform> _rainAndSnowDestinationTransform;
  glm::vec3 _dest{0.f};

  void SetDestinationTransform(engine::Transform* dest);

  void Start() override;
  void Update() override;
};
