#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/physics/RaycastHit.h"

namespace engine {
class GameObject;
}
class HIdingSpot;

// The map's hiding spots, and the choice of one out of the user's sight for a bot.
class HidingPositions : public engine::Component {
 public:
  static engine::Ref<HidingPositions> Instance;

  std::vector<engine::Ref<HIdingSpot>> Obstacles;
  engine::Ref<engine::GameObject> _player;
  engine::RaycastHit _hit;

  // The nearest free spot the user cannot see, now held; else the nearest spot; else where the
  // bot stands.
  glm::vec3 GetHidingPosition(glm::vec3 botPosition);

  void Awake() override;
  void Start() override;
};
