/*
 * Defines the process-wide fog, sky and ambient values and puts them back to their starting state.
 * Reset is registered with the process statics, so one run's look does not leak into the next. The
 * starting values stand both in the definitions and in Reset, and the two must be changed
 * together.
 */
#include "engine/presentation/RenderSettings.h"

#include "engine/core/ProcessStatics.h"
#include "engine/presentation/Light.h"

namespace engine {

bool RenderSettings::fog = false;
Color RenderSettings::fogColor{0.5f, 0.5f, 0.5f, 1.f};
float RenderSettings::fogDensity = 0.01f;
FogMode RenderSettings::fogMode = FogMode::ExponentialSquared;
float RenderSettings::fogStartDistance = 0.f;
float RenderSettings::fogEndDistance = 300.f;
std::shared_ptr<Material> RenderSettings::skybox;
AmbientMode RenderSettings::ambientMode = AmbientMode::Skybox;
Color RenderSettings::ambientLight{0.212f, 0.227f, 0.259f, 1.f};
Color RenderSettings::ambientSkyColor{0.212f, 0.227f, 0.259f, 1.f};
Color RenderSettings::ambientEquatorColor{0.114f, 0.125f, 0.133f, 1.f};
Color RenderSettings::ambientGroundColor{0.047f, 0.043f, 0.035f, 1.f};
float RenderSettings::ambientIntensity = 1.f;
Ref<Light> RenderSettings::sun;

namespace {
const bool registered = ProcessStatics::Register([] { RenderSettings::Reset(); });
}

void RenderSettings::Reset() {
  (void)registered;
  fog = false;
  fogColor = {0.5f, 0.5f, 0.5f, 1.f};
  fogDensity = 0.01f;
  fogMode = FogMode::ExponentialSquared;
  fogStartDistance = 0.f;
  fogEndDistance = 300.f;
  // Drops only this class's share of the material; it lives on while others hold it.
  skybox.reset();
  ambientMode = AmbientMode::Skybox;
  // Assigns right to left: the sky colour is set first, then copied to the ambient light.
  ambientLight = ambientSkyColor = {0.212f, 0.227f, 0.259f, 1.f};
  ambientEquatorColor = {0.114f, 0.125f, 0.133f, 1.f};
  ambientGroundColor = {0.047f, 0.043f, 0.035f, 1.f};
  ambientIntensity = 1.f;
  sun = nullptr;
}

}  // namespace engine
