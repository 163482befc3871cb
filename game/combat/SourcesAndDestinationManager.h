#pragma once

#include <string_view>
#include <vector>

#include "combat/SourceAndDestinationCoordinates.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
}

// The map's route points and the choice of one for a soldier that spawns or respawns.
class SourcesAndDestinationManager : public engine::Component {
 public:
  static engine::Ref<SourcesAndDestinationManager> Instance;
  // Instance when set, else the scene's manager, not stored.
  static SourcesAndDestinationManager* GetInstance();

  std::vector<engine::Ref<SourceAndDestinationCoordinates>> SADMap1;
  engine::Ref<engine::GameObject> PlayersTransform;

  // Picks and marks the point for a bot of `team` that spawns; null without points.
  SourceAndDestinationCoordinates* NextCoordinatesNewMaps(std::string_view team);
  // A point for the user's respawn, not marked; null without points.
  SourceAndDestinationCoordinates* NextRevivePointForPlayer();
  SourceAndDestinationCoordinates* NextCoordinates(std::string_view team);
  // The user holds one point at a time: taking a new one gives the old one back.
  void HoldForUser(SourceAndDestinationCoordinates* point);

  void Start() override;

 private:
  engine::Ref<SourceAndDestinationCoordinates> _usersPoint;
  std::vector<SourceAndDestinationCoordinates*> _byDistance;
};
