#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

// The user's ammunition.
class AmmoManager : public engine::Component {
 public:
  static bool NoNeedToReload;

  engine::Ref<engine::GameObject> GrenadeObjectInHand;

  void Shoot() {}
  void GrenadeThrown() {}
  void Reload() {}
};
