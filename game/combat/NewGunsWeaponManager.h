#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

// A gun model's shot animation, sound and case.
class NewGunsWeaponManager : public engine::Component {
 public:
  void Shoot() {}
};
