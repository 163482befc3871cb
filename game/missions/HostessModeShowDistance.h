#pragma once

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace engine {
class Text;
class Transform;
}  // namespace engine

// The hostage mission's HUD pointer: to the prison first, to the rescue point once the hostages
// are free.
class HostessModeShowDistance : public engine::Component {
 public:
  static engine::Ref<HostessModeShowDistance> Instance;
  static HostessModeShowDistance* GetInstance();

  engine::Ref<engine::Transform> _player;
  engine::Ref<engine::Transform> Hostess;
  engine::Ref<engine::Transform> DestinationTransform;
  engine::Ref<engine::Text> DistanceToDest;
  bool HostessFound = false;
  engine::Ref<engine::Transform> DirectionShowerImage;
  engine::Ref<engine::Transform> LookAtTransform;
  glm::vec3 _showBulletDir{0.f};
  bool _runUpdate = false;

  void Start() override;
  void Update() override;

 private:
  engine::Coroutine FindPlayer();
};
