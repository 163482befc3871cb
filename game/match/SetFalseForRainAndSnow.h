#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

// Marks an object that exists only in rain or snow.
class SetFalseForRainAndSnow : public engine::Component {
 public:
  void Start() override;
};
