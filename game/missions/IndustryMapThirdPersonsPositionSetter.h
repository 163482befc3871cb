#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

// The industrial scene serves both map parts: keeps the cut-scene places of the loaded part.
class IndustryMapThirdPersonsPositionSetter : public engine::Component {
 public:
  engine::Ref<engine::GameObject> ThirdPersonsPositions1, ThirdPersonsPosition2;
  void Start() override;
};
