#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/presentation/Color.h"

namespace engine {
class Material;
}

// Copies its animated lightning values into the rain material each frame.
class LightningValueController : public engine::Component {
 public:
  std::shared_ptr<engine::Material> RainMaterial;
  engine::Color ImageColor = engine::Color::white();
  float LightningIntensity = 1.f;

  void Update() override;
};
