#pragma once

#include "engine/core/Component.h"

namespace Ostrel {

// One kit inventory cell; kept so scenes holding it load.
class UIItem : public engine::Component {};

}  // namespace Ostrel
