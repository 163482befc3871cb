#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Camera;
class GameObject;
}  // namespace engine

// Stands the eight matchmaking cards in their row across the bottom of the screen.
class MatchMakingSoldiersPositioner : public engine::Component {
 public:
  // Card i's screen point as sixteenths of the screen's width and height.
  static constexpr float kX[8] = {1.f, 2.3f, 4.3f, 5.6f, 10.4f, 11.7f, 13.7f, 15.f};
  static constexpr float kY[8] = {1.75f, 1.f, 1.f, 1.75f, 1.75f, 1.f, 1.f, 1.75f};

  std::vector<engine::Ref<engine::GameObject>> SoldiersList;
  engine::Ref<engine::Camera> ThisCamera;
  float _screenWidth = 0.f;
  float _screenHeight = 0.f;

  void Start() override;
};
