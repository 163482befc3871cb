#pragma once

#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
}

// A hostage set's tutorial places: the lone enemy's spot, the way markers and the green circle.
// In the first hostage level it brings the tutorial enemy in.
class HostageTutorialEnemiesPosition : public engine::Component {
 public:
  static engine::Ref<HostageTutorialEnemiesPosition> Instance;
  static HostageTutorialEnemiesPosition* GetInstance();

  engine::Ref<engine::GameObject> Enemy1Transform, WayToPrison, WayToHelicopter, GreenCircle;
  // The enemy placed for this level.
  engine::Ref<engine::GameObject> _enemy;

  void Start() override;

 private:
  engine::Coroutine ActivateEnemy();
};
