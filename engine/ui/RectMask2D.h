#pragma once

#include "engine/core/Component.h"

namespace engine {

// Clips its subtree to its own rectangle: what lies outside is neither shown nor hit by
// pointers (the viewport of a scroll view).
class RectMask2D : public Component {};

}  // namespace engine
