#pragma once

#include <string_view>

#include "engine/core/Component.h"

// A bot's full health, scaled by the damage of the rifle the user carries.
class BotsHealthCalculator : public engine::Component {
 public:
  // Never below 1, whatever the catalogue holds.
  static int GetBotsHealth(std::string_view team);
};
