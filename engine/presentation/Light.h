#pragma once

#include "engine/core/Component.h"
#include "engine/presentation/Color.h"

namespace engine {

enum class LightType { Spot, Directional, Point, Area };
enum class LightShadows { None, Hard, Soft };

// A light source; `enabled` is the component's own flag.
class Light : public Component {
 public:
  LightType type = LightType::Point;
  Color color = Color::white();
  float intensity = 1.f;
  float range = 10.f;
  float spotAngle = 30.f;
  LightShadows shadows = LightShadows::None;
  float shadowStrength = 1.f;
  float bounceIntensity = 1.f;
  int cullingMask = -1;
};

}  // namespace engine
