#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

// A lightning marker of the rain scenes; it does nothing by itself.
class Lightning : public engine::Component {};
