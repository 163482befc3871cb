#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

// The campaign briefing over the map (only its start so far): starting lets the match begin.
class StoryModeManager : public engine::Component {
 public:
  static engine::Ref<StoryModeManager> Instance;
  static StoryModeManager* GetInstance();

  // Clears the match's start gate and hides the briefing.
  void StartGamePressed();
  const engine::MethodTable* Methods() const override;
};
