#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
class Light;
class Transform;
}  // namespace engine
class SourceAndDestinationCoordinates;

// The map scene's start: binds the root's map-dependent fields to this map's objects, then
// switches on the part of the persistent root the mode needs.
class BringGameComponents : public engine::Component {
 public:
  // This map's mission roots, route points and sun (unset ones are left as they are).
  engine::Ref<engine::GameObject> RescueHostessObject, SafeGuardObject, ExplosionObject,
      SniperObject;
  std::vector<engine::Ref<SourceAndDestinationCoordinates>> RoutePoints;
  engine::Ref<engine::Light> DirectionalLight;
  // Where the user stands when the match set first shows.
  engine::Ref<engine::Transform> UserStart;
  // The map's pickups and drums, which the number of matches played shows or hides.
  engine::Ref<engine::GameObject> HealthObjects, DrumsToExplode;

  void Start() override;

 private:
  void BindMapObjects();
};
