#pragma once

#include "engine/core/Component.h"

namespace Ostrel {

// The kit slot bar; kept so scenes holding it load.
class WeaponSlotInventory : public engine::Component {};

}  // namespace Ostrel
