#include "PilotSight.h"

#include <algorithm>
#include <cmath>
#include <utility>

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

void NearestInSight::Begin(const glm::vec3& eye) {
  eye_ = eye;
  pending_.clear();
  best_ = nullptr;
  bestDistance_ = 1e9f;
  point_ = glm::vec3(0.f);
}

void NearestInSight::Consider(engine::GameObject* target, const glm::vec3& point, float distance,
                              float range) {
  pending_.push_back({target, point, distance, range});
}

void NearestInSight::Take(const Candidate& c) {
  best_ = c.target;
  bestDistance_ = c.distance;
  point_ = c.point;
}

engine::GameObject* NearestInSight::Best() {
  if (pending_.empty()) return best_;
  const bool ordered = !std::isnan(bestDistance_) &&
                       std::none_of(pending_.begin(), pending_.end(),
                                    [](const Candidate& c) { return std::isnan(c.distance); });
  if (!ordered) {
    // Distances that do not compare: the walk itself, in the order given.
    for (const Candidate& c : pending_)
      if (!(c.distance >= bestDistance_ || c.distance > c.range ||
            !ClearLine(eye_, c.point, c.target)))
        Take(c);
    pending_.clear();
    return best_;
  }
  // Nearest first, ties in the order given (an insertion sort: stable, and the lists are
  // short). The walk would take the first of these in range with a clear line: any before it
  // fails, and none after it is nearer.
  for (std::size_t i = 1; i < pending_.size(); ++i)
    for (std::size_t j = i; j > 0 && pending_[j].distance < pending_[j - 1].distance; --j)
      std::swap(pending_[j], pending_[j - 1]);
  for (const Candidate& c : pending_) {
    if (c.distance >= bestDistance_) break;
    if (c.distance > c.range || !ClearLine(eye_, c.point, c.target)) continue;
    Take(c);
    break;
  }
  pending_.clear();
  return best_;
}

}  // namespace pilot_sight
