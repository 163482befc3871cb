#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
}

// The campaign briefing over the map: the story of the level's mission type, whose card's start
// lets the match begin. It silences the weather while it is up.
class StoryModeManager : public engine::Component {
 public:
  static engine::Ref<StoryModeManager> Instance;
  static StoryModeManager* GetInstance();

  engine::Ref<engine::GameObject> SniperStory, FiremodeStory, HostageRescueStory, SafeGuardStory;
  std::vector<engine::Ref<engine::GameObject>> Stories;

  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

  // Clears the match's start gate and hides the briefing. Only the first call of each showing
  // counts: a story's end event arriving after the start must not open the gate the purchase
  // panel then holds.
  void StartGamePressed();
  const engine::MethodTable* Methods() const override;

 private:
  void SetWeatherSounds(bool on);
  bool _started = false;
};
