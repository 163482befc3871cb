#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

// On a gun's own light: it takes the scene light's colour and intensity and replaces it.
class DirectionalLightForGunSetter : public engine::Component {
 public:
  void Start() override;
};
