/*
 * Switches on the second child of one tent spot, looked up by index, and passes over a spot whose
 * object is gone.
 */
#include "missions/FireModePositionManager.h"

#include "engine/core/Transform.h"

void FireModePositionManager::ShowGlowCircleForGuide(int index) {
  if (index < 0 || static_cast<std::size_t>(index) >= ObjectsPOsition.size()) return;
  engine::GameObject* spot = ObjectsPOsition[static_cast<std::size_t>(index)].get();
  if (!spot) return;
  if (engine::Transform* circle = spot->transform()->GetChild(1))
    circle->gameObject()->SetActive(true);
}
