#pragma once

#include "engine/core/Component.h"

// On a story animation: its last frame's event starts the match as the card's button would.
class StoryFinishedAnimationEvent : public engine::Component {
 public:
  void AnimationFinished();
  const engine::MethodTable* Methods() const override;
};
