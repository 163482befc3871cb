#pragma once

#include <memory>
#include "combat/WeaponSettingSO.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace Ostrel {

// A gun of the user.
class Weapon : public engine::Component {
 public:
  std::shared_ptr<WeaponSettingSO> weaponSetting;
};

}  // namespace Ostrel
