#pragma once

#include "engine/core/Component.h"

// The match start-up (a stub until it is built): only the start gate the briefing clears.
class StartGamePlayManager : public engine::Component {
 public:
  // The start gate: while set the start-up waits; the panels that close a gate clear it.
  static inline bool WaitForGameToStart = false;
};
