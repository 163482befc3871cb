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

// The shelter mission's HUD pointer: distance and direction to the current tent.
class ShowDistanceAndDirection : public engine::Component {
 public:
  static engine::Ref<ShowDistanceAndDirection> Instance;
  static ShowDistanceAndDirection* GetInstance();

  engine::Ref<engine::Text> DistanceToDest;
  engine::Ref<engine::Transform> Arrow;
  engine::Ref<engine::Transform> LookAtTransform;
  engine::Ref<engine::Transform> _player;
  engine::Ref<engine::GameObject> ParentObject;
  glm::vec3 _showBulletDir{0.f};
  bool _runUpdate = false;
  engine::Ref<engine::GameObject> Destination;

  void Start() override;
  void Update() override;
  // Shows or hides the pointer; either way it keeps itself up to date from now on.
  void ShowDistanceAndDirectionObject(bool toshow);

 private:
  engine::Coroutine FindPlayer();
};
