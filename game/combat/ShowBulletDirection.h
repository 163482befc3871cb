#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Object.h"
#include "engine/core/Prefab.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine
class ShowOpponentsDirection;

// The hit-direction marks around the crosshair: five copies of one mark, used in turn, each
// fading out by itself 20 frames after it shows.
class ShowBulletDirection : public engine::Component {
 public:
  static constexpr int kMarks = 5;

  static engine::Ref<ShowBulletDirection> Instance;
  static ShowBulletDirection* GetInstance();

  // The mark; its copies go under `MarksParent` (this object when unset).
  engine::Prefab BulletDirectionImage;
  engine::Ref<engine::Transform> MarksParent;
  std::vector<engine::Ref<engine::GameObject>> DirImages;
  engine::CoroutineHandle _remainingSoldiersShow;
  engine::Ref<ShowOpponentsDirection> DirectionShowClass;

  // `direction` is Euler angles in degrees; only z (minus the hitter's yaw) is used.
  void PlayerHit(const glm::vec3& direction);
  void UserPlayerDead();
  engine::Coroutine ShowEnemiesDirection();

  void Start() override;
};
