#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/presentation/Color.h"

namespace engine {
class AudioSource;
class GameObject;
class Material;
class Renderer;
}  // namespace engine
class PostProcessingEffect;

// The weather of the match: chosen before the match as two flags, applied when it starts
// (effects, fog and sky, the maps' snow look, the analytics event).
class RainAndSnowModeManagerGameStarter : public engine::Component {
 public:
  static bool IsRainMode;
  static bool IsSnowMode;
  // Force rain or snow once, for the match right after that weather was unlocked.
  static bool IsfirstRain;
  static bool IsFirstSnow;
  static engine::Ref<RainAndSnowModeManagerGameStarter> Instance;
  static RainAndSnowModeManagerGameStarter* GetInstance();

  engine::Ref<engine::GameObject> RainModeObjects, SnowModeObjects;
  std::shared_ptr<engine::Material> SunnyDaySkyMaterial;
  std::vector<engine::Ref<engine::AudioSource>> AllAudioSources;
  // Held for the scenes; nothing reads them.
  std::shared_ptr<engine::Material> RainySkyMaterial;
  engine::Color SunnyAmbientColor, RainAmbientColor, SnowAmbientColor;
  engine::Ref<engine::Renderer> WeatherParticleRenderer;
  engine::Ref<PostProcessingEffect> RainPostProcessing;

  // The team-match event for a map and weather; empty for sunny or a map without one.
  static std::string WeatherEventName(std::string_view map, bool rain, bool snow);

  void SetRainOrSnowMode();
  void EnableAudios(bool toenable);
};
