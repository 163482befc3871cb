/*
 * Builds the label and arrow rotation of an objective pointer, and finds the user's objects
 * through GameManager, giving null when a link in that chain is missing.
 */
#include "missions/ObjectivePointer.h"

#include <cmath>

#include "combat/MonsterController.h"
#include "engine/Engine.h"
#include "match/GameManager.h"

std::string ObjectivePointer::DistanceText(float metres) {
  return std::to_string(static_cast<int>(std::trunc(metres))) + "M";
}

glm::vec3 ObjectivePointer::PointArrow(engine::Transform& lookAt, engine::Transform& arrow,
                                       const glm::vec3& target) {
  // The helper must stand at the arrow before LookAt, because the yaw depends on where it looks
  // from.
  lookAt.SetPosition(arrow.position());
  lookAt.LookAt(target);
  const float yaw = lookAt.localEulerAngles().y;
  glm::vec3 angles = arrow.localEulerAngles();
  // A yaw of 90 gives z = -180; x and y keep their values.
  angles.z = -90.f - yaw;
  arrow.SetLocalEulerAngles(angles);
  return arrow.localEulerAngles();
}

engine::GameObject* ObjectivePointer::Player() {
  GameManager* match = GameManager::GetInstance();
  return match && match->Player ? match->Player.get() : nullptr;
}

engine::GameObject* ObjectivePointer::PlayersLookAt() {
  engine::GameObject* player = Player();
  auto* soldier = player ? player->GetComponent<MonsterController>() : nullptr;
  return soldier && soldier->_transformToLookAtBulletDir
             ? soldier->_transformToLookAtBulletDir.get()
             : nullptr;
}
