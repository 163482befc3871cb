#include "combat/SourcesAndDestinationManager.h"

#include <algorithm>

#include "core/Constants.h"
#include "engine/Engine.h"
#include "match/GameManager.h"
#include "match/MapPartsManager.h"

engine::Ref<SourcesAndDestinationManager> SourcesAndDestinationManager::Instance;

namespace {
const bool registered =
    engine::ProcessStatics::Register([] { SourcesAndDestinationManager::Instance = nullptr; });
}  // namespace

SourcesAndDestinationManager* SourcesAndDestinationManager::GetInstance() {
  if (Instance) return Instance.get();
  return engine::FindObjectOfType<SourcesAndDestinationManager>();
}

void SourcesAndDestinationManager::Start() {
  bool secondPart =
      MapPartsManager::CurrentMap == Constants::IndustrialMap && MapPartsManager::_mapPart == 2;
  engine::Transform* under = transform()->GetChild(secondPart ? 1 : 0);
  if (!under) return;
  // The map part not played may already be switched off; its points are never chosen anyway.
  for (auto* point : under->gameObject()->GetComponentsInChildren<SourceAndDestinationCoordinates>(
           /*includeInactive=*/true))
    SADMap1.emplace_back(point);
}

SourceAndDestinationCoordinates* SourcesAndDestinationManager::NextCoordinatesNewMaps(
    std::string_view team) {
  GameManager* game = GameManager::GetInstance();
  PlayersTransform = game ? game->Player.get() : nullptr;
  glm::vec3 user = PlayersTransform ? PlayersTransform->transform()->position() : glm::vec3(0.f);

  // A list kept from call to call, so a respawn allocates nothing once it has grown.
  std::vector<SourceAndDestinationCoordinates*>& points = _byDistance;
  points.clear();
  for (auto& p : SADMap1)
    if (p) points.push_back(p.get());
  if (points.empty()) return nullptr;

  bool opponents = team == Constants::OpponentsTeam;
  auto distance = [&](const SourceAndDestinationCoordinates* p) {
    return engine::Vector3::Distance(opponents ? p->Source : p->Destination, user);
  };
  // Nearest first, equal distances in list order: an insertion sort, stable and without the
  // buffer a stable sort takes (the list holds a few points).
  for (std::size_t i = 1; i < points.size(); ++i) {
    SourceAndDestinationCoordinates* p = points[i];
    float d = distance(p);
    std::size_t j = i;
    for (; j > 0 && d < distance(points[j - 1]); --j) points[j] = points[j - 1];
    points[j] = p;
  }
  if (opponents || engine::Random::Range(0, 2) == 1) std::reverse(points.begin(), points.end());

  for (auto* p : points)
    if (!p->IsUsed(team)) {
      p->SetIsUsed(team, true);
      return p;
    }
  points.front()->SetIsUsed(team, true);
  return points.front();
}

SourceAndDestinationCoordinates* SourcesAndDestinationManager::NextRevivePointForPlayer() {
  std::vector<SourceAndDestinationCoordinates*> points;
  for (auto& p : SADMap1)
    if (p) points.push_back(p.get());
  if (points.empty()) return nullptr;
  for (auto* p : points)
    if (!p->IsUsed(Constants::PlayersTeam)) return p;
  return points[static_cast<std::size_t>(
      engine::Random::Range(0, static_cast<int>(points.size())))];
}

// No caller; every map uses the distance rule.
SourceAndDestinationCoordinates* SourcesAndDestinationManager::NextCoordinates(
    std::string_view team) {
  return NextCoordinatesNewMaps(team);
}

void SourcesAndDestinationManager::HoldForUser(SourceAndDestinationCoordinates* point) {
  if (_usersPoint && _usersPoint.get() != point)
    _usersPoint->SetIsUsed(Constants::PlayersTeam, false);
  _usersPoint = point;
  if (point) point->SetIsUsed(Constants::PlayersTeam, true);
}
