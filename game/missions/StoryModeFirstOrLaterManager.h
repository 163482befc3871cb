#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
}

// One mission type's story in the briefing; the player always sees its later variant.
class StoryModeFirstOrLaterManager : public engine::Component {
 public:
  engine::Ref<engine::GameObject> FirstStory, LaterStory, SkipButton, SelfLaterStory;

  void OnEnable() override;
  // Called by the story animation's event.
  void ShowSkipButton();
  const engine::MethodTable* Methods() const override;
};
