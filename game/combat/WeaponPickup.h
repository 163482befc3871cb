#pragma once

#include "engine/core/Component.h"

namespace Ostrel {

// A kit weapon lying in the world; kept so scenes holding it load.
class WeaponPickup : public engine::Component {};

}  // namespace Ostrel
