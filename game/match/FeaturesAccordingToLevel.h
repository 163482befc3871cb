#pragma once

#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
}

// Map features by the number of matches played: the drum pointers and the pickups.
class FeaturesAccordingToLevel : public engine::Component {
 public:
  static engine::Ref<FeaturesAccordingToLevel> Instance;
  static FeaturesAccordingToLevel* GetInstance();

  engine::Ref<engine::GameObject> GrenadeButton, HealthObjects, DrumsToExplode;

  void Start() override;
  void SetFeatures(int /*matchesStarted*/) {}
  // Hides the pickups and drums, then shows the drums above 0 matches, the pickups above 1.
  void SetObjectsTrueOrFalse(int matchesStarted);

 private:
  engine::Coroutine ObjectsTrueOrFalse(int matchesStarted);
};
