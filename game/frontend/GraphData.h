#pragma once

#include <glm/glm.hpp>

#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"

// One series of the line chart: its colour, sizes and the last dot drawn.
struct GraphData {
  glm::vec4 GraphColor{1.f};
  float LineSize = 0.f;
  float DotSize = 0.f;
  engine::Ref<engine::RectTransform> prevDot;
};
