#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/presentation/Color.h"

// A screen tint of the view (the night scope's green).
class PostProcessingEffect : public engine::Component {
 public:
  engine::Color TintColor{1.f, 1.f, 1.f, 1.f};
};
