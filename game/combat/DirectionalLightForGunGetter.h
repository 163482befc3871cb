#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

// On the scene's directional light: the light a gun's own light takes over.
class DirectionalLightForGunGetter : public engine::Component {
 public:
  static engine::Ref<DirectionalLightForGunGetter> Instance;
  static DirectionalLightForGunGetter* GetInstance();

  void Awake() override;
};
