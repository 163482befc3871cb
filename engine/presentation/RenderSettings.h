/*
 * Declares the shared look as public static fields that code reads and writes directly. A write is
 * neither checked nor announced, so readers see it the next time they look. Reset is the only
 * method.
 */
#pragma once

#include <memory>

#include "engine/core/Object.h"
#include "engine/presentation/Color.h"
#include "engine/presentation/Material.h"

namespace engine {

class Light;

// Numbering starts at 1, so a zero value matches no mode.
enum class FogMode { Linear = 1, Exponential = 2, ExponentialSquared = 3 };
enum class AmbientMode { Skybox, Trilight, Flat, Custom };

// The scene's look: fog, sky and ambient light. Process-wide; reset with the process statics.
class RenderSettings {
 public:
  static bool fog;
  static Color fogColor;
  static float fogDensity;
  static FogMode fogMode;
  static float fogStartDistance;
  static float fogEndDistance;
  static std::shared_ptr<Material> skybox;
  static AmbientMode ambientMode;
  static Color ambientLight;
  static Color ambientSkyColor;
  static Color ambientEquatorColor;
  static Color ambientGroundColor;
  static float ambientIntensity;
  static Ref<Light> sun;

  static void Reset();
};

}  // namespace engine
