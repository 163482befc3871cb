#include "combat/SoldiersNavmeshBaseOffsetManager.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/Physics.h"
#include "match/RainAndSnowModeManagerGameStarter.h"

namespace {
constexpr float kSampleRange = 10.f;
constexpr float kRefreshPeriod = 3.f;
// Mesh points lie on the ground's surface, where a ray would start inside the ground and miss
// it: the ray starts this much higher and the lift is taken off its length.
constexpr float kRayLift = 0.05f;
}  // namespace

void SoldiersNavmeshBaseOffsetManager::Awake() {
  if (!ThisAgent) ThisAgent = GetComponent<engine::NavMeshAgent>();
  downRay = engine::Ray(transform()->position(), {0.f, -1.f, 0.f});
}

void SoldiersNavmeshBaseOffsetManager::OnEnable() {
  if (Shadow && (RainAndSnowModeManagerGameStarter::IsRainMode ||
                 RainAndSnowModeManagerGameStarter::IsSnowMode))
    Shadow->SetActive(false);
  // Enabled again after its death (a respawn): it stands again, and so does its shadow.
  if (_isdead) {
    ResetShadow();
    return;
  }
  _refresh = StartCoroutine(Refresh());
}

engine::Coroutine SoldiersNavmeshBaseOffsetManager::Refresh() {
  while (!_isdead) {
    SetNavMeshOffset();
    co_await engine::WaitForSeconds{kRefreshPeriod};
  }
}

void SoldiersNavmeshBaseOffsetManager::SetNavMeshOffset() {
  glm::vec3 at = transform()->position();
  if (!engine::NavMesh::SamplePosition(at, navhit, kSampleRange, engine::NavMesh::AllAreas)) return;
  glm::vec3 from = navhit.position + glm::vec3(0.f, kRayLift, 0.f);
  if (!engine::Physics::Raycast(from, {0.f, -1.f, 0.f}, hit, kSampleRange + kRayLift)) return;
  hit.distance = std::max(0.f, hit.distance - kRayLift);
  if (ThisAgent) ThisAgent->baseOffset = -hit.distance;
  if (Shadow) Shadow->transform()->SetPosition({at.x, hit.point.y + 0.1f, at.z});
}

void SoldiersNavmeshBaseOffsetManager::SoldierDead() {
  _isdead = true;
  StopCoroutine(_refresh);
  if (!Shadow) return;
  Shadow->transform()->SetLocalPosition({0.f, 0.1f, 1.f});
  Shadow->transform()->SetLocalScale({3.f, 5.f, 1.f});
}

void SoldiersNavmeshBaseOffsetManager::SetShadow(bool on) {
  if (Shadow) Shadow->SetActive(on);
}

void SoldiersNavmeshBaseOffsetManager::ResetShadow() {
  _isdead = false;
  if (Shadow) {
    Shadow->transform()->SetLocalScale({4.f, 4.f, 1.f});
    Shadow->transform()->SetLocalPosition({0.f, 0.f, 0.f});
  }
  StopCoroutine(_refresh);
  _refresh = StartCoroutine(Refresh());
}
