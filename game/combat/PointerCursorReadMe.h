#pragma once

#include "engine/core/Component.h"

// Scene note only: no behaviour.
class PointerCursorReadMe : public engine::Component {};
