#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
}

// A gun model's muzzle flash; the flash object switches itself off after its effect.
class WeaponsMuzzle : public engine::Component {
 public:
  engine::Ref<engine::GameObject> ThisWeaponsMuzzle;

  void StartMuzzle();
};
