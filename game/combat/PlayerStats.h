#pragma once

#include "engine/core/Component.h"

namespace Ostrel {

// The kit player statistics; kept so scenes holding it load.
class PlayerStats : public engine::Component {};

}  // namespace Ostrel
