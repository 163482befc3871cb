#include "PilotSight.h"

#include "combat/MonsterController.h"
#include "core/Constants.h"
#include "engine/Engine.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"

namespace pilot_sight {

bool ClearLine(const glm::vec3& eye, const glm::vec3& point, engine::GameObject* target) {
  engine::RaycastHit hit;
  if (!engine::Physics::Linecast(
          eye, point, hit, ~(1u << Constants::SnapLayer) & engine::Physics::DefaultRaycastLayers))
    return true;
  engine::Transform* t = hit.transform();
  return t && (t == target->transform() || t->IsChildOf(target->transform()));
}

MonsterController* LiveSoldier(engine::GameObject* g) {
  if (!g || !g->activeInHierarchy()) return nullptr;
  auto* mc = g->GetComponent<MonsterController>();
  return mc && !mc->IsDead() ? mc : nullptr;
}

}  // namespace pilot_sight
