#pragma once

#include "engine/core/Component.h"

// The briefing's mission card (only its start button so far).
class LaterStoryManager : public engine::Component {
 public:
  // The card's start button: the match may begin and the briefing goes.
  void StartGame();
  const engine::MethodTable* Methods() const override;
};
