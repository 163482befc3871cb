#include "combat/SourceAndDestinationCoordinates.h"

#include "core/Constants.h"
#include "engine/Engine.h"

namespace {
bool IsPlayersSide(std::string_view team) {
  return team == Constants::PlayersTeam;
}
}  // namespace

glm::vec3 SourceAndDestinationCoordinates::PointEnd() const {
  return transform()->position();
}

// A point placed without its child is a route of length zero rather than a fault.
glm::vec3 SourceAndDestinationCoordinates::ChildEnd() const {
  engine::Transform* child = transform()->GetChild(0);
  return child ? child->position() : transform()->position();
}

void SourceAndDestinationCoordinates::CacheEnds() {
  Source = PointEnd();
  Destination = ChildEnd();
}

// Cached when woken too, so a choice made before the point's first frame sorts by real places.
void SourceAndDestinationCoordinates::Awake() {
  CacheEnds();
}

void SourceAndDestinationCoordinates::Start() {
  CacheEnds();
}

glm::vec3 SourceAndDestinationCoordinates::GetSource(std::string_view team) const {
  return IsPlayersSide(team) ? ChildEnd() : PointEnd();
}

glm::vec3 SourceAndDestinationCoordinates::GetDestination(std::string_view team) const {
  return IsPlayersSide(team) ? PointEnd() : ChildEnd();
}

bool SourceAndDestinationCoordinates::IsUsed(std::string_view team) const {
  return IsPlayersSide(team) ? IsUsedByTeam : IsUsedByEnemy;
}

void SourceAndDestinationCoordinates::SetIsUsed(std::string_view team, bool istrue) {
  (IsPlayersSide(team) ? IsUsedByTeam : IsUsedByEnemy) = istrue;
}
