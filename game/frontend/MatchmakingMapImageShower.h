#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
}

// Frames the matchmaking screen with the border of the map about to be played.
class MatchmakingMapImageShower : public engine::Component {
 public:
  engine::Ref<engine::GameObject> IndustrialMapBorder;
  engine::Ref<engine::GameObject> DirtMapBorder;
  engine::Ref<engine::GameObject> WinterMapBorder;
  engine::Ref<engine::GameObject> ScifiMapBorder;

  void Start() override;
};
