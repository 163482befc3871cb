#pragma once

#include <glm/glm.hpp>
#include "engine/core/Component.h"
#include "engine/core/Object.h"

// The hit-direction mark.
class ShowBulletDirection : public engine::Component {
 public:
  static engine::Ref<ShowBulletDirection> Instance;
  static ShowBulletDirection* GetInstance();

  void PlayerHit(const glm::vec3& /*direction*/) {}
  void UserPlayerDead() {}
};
