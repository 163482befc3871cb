/*
 * Gathers the map's hiding spots once in Start and hands a bot the nearest free one that something
 * screens from the user. GetHidingPosition works on the live entries of that list, sorted by
 * distance on each call, and claims the winner through its IsUsed flag, which this class sets but
 * does not clear.
 */
#include "combat/HidingPositions.h"

#include <algorithm>

#include "combat/HIdingSpot.h"
#include "core/Constants.h"
#include "engine/Engine.h"
#include "engine/core/ProcessStatics.h"
#include "engine/physics/Physics.h"
#include "match/GameManager.h"
#include "match/MapPartsManager.h"

engine::Ref<HidingPositions> HidingPositions::Instance;

namespace {
const bool registered =
    engine::ProcessStatics::Register([] { HidingPositions::Instance = nullptr; });
}  // namespace

void HidingPositions::Awake() {
  Instance = this;
}

void HidingPositions::Start() {
  if (GameManager* game = GameManager::GetInstance()) _player = game->Player;
  engine::Transform* group = transform();
  // The industrial map keeps one set of spots per map part.
  if (MapPartsManager::CurrentMap == Constants::IndustrialMap) {
    // Part 1 takes child 0 and any other part value takes child 1; if that child is absent the
    // list stays empty and bots are told to stay where they are.
    int child = MapPartsManager::_mapPart == 1 ? 0 : 1;
    group = child < group->childCount() ? group->GetChild(child) : nullptr;
  }
  Obstacles.clear();
  if (!group) return;
  for (int i = 0; i < group->childCount(); ++i)
    if (auto* spot = group->GetChild(i)->gameObject()->GetComponent<HIdingSpot>())
      Obstacles.emplace_back(spot);
}

glm::vec3 HidingPositions::GetHidingPosition(glm::vec3 botPosition) {
  std::vector<HIdingSpot*> spots;
  for (auto& s : Obstacles)
    if (s) spots.push_back(s.get());
  if (spots.empty()) return botPosition;
  auto distance = [&](const HIdingSpot* s) {
    return engine::Vector3::Distance(s->transform()->position(), botPosition);
  };
  // Spots at equal distance keep their child order, so a tie gives the same choice each time.
  std::stable_sort(spots.begin(), spots.end(), [&](const HIdingSpot* a, const HIdingSpot* b) {
    return distance(a) < distance(b);
  });
  for (HIdingSpot* spot : spots) {
    if (spot->IsUsed || !_player) continue;
    // A line that hits nothing, or hits something with the player's tag, counts as visible; only
    // another obstacle in between hides the spot.
    bool hidden = engine::Physics::Linecast(spot->transform()->position(),
                                            _player->transform()->position(), _hit) &&
                  _hit.tag() != Constants::PlayersTag;
    if (!hidden) continue;
    spot->IsUsed = true;
    return spot->transform()->position();
  }
  // This fallback neither checks nor sets IsUsed, so more than one bot may be sent to the same
  // nearest spot.
  return spots.front()->transform()->position();
}
