#pragma once

#include "engine/core/Component.h"

// Makes its camera render a depth texture as well.
class RenderDepth : public engine::Component {
 public:
  void Start() override;
};
