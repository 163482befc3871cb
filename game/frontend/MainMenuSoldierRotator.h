#pragma once

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
}

// Turns the home screen's soldier model with a horizontal drag; the turn eases out for a few
// frames after the finger stops.
class MainMenuSoldierRotator : public engine::Component {
 public:
  static constexpr float kDegreesPerPixel = 0.1f;
  static constexpr float kCatchUp = 0.3f;

  engine::Ref<engine::GameObject> Soldier;
  glm::vec3 _initPosition{0.f}, _currentMousePosition{0.f}, NewDraggingPosition{0.f};
  bool _isSoldiermoving = false, _toDrag = false, _isDragging = false;
  float _changeY = 0.f;
  engine::CoroutineHandle _cr;

  void Start() override;
  void Update() override;
  void OnDisable() override;

 private:
  engine::Coroutine Ease();
};
