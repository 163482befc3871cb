#pragma once

#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "engine/presentation/Color.h"

namespace engine {
class AudioClip;
}

// The authored values of the combat presentation ("presentation.json" in the data root): snap
// zones, the kill feed, the muzzle light, casings, blood, decals, the respawn glow and the
// weather's clips. A missing or bad value is reported with the file and field and the built-in
// value is used.
struct PresentationData {
  static constexpr const char* kFileName = "presentation.json";

  glm::vec3 MinSnapHeadColliderScale{0.45f}, MaxSnapHeadColliderScale{1.6f};
  glm::vec3 MinSnapBodyColliderScale{0.9f, 1.6f, 0.9f}, MaxSnapBodyColliderScale{3.2f, 3.6f, 3.2f};
  float MaxCollisionScaleDistance = 100.f;
  int KillFeedPanels = 4;
  float MuzzleLightMinWait = 0.02f, MuzzleLightMaxWait = 0.06f;
  glm::vec3 ShellEjectVelocity{1.5f, 1.f, 0.f};
  int BloodSplatPoolSize = 12;
  int Droplets = 8;
  float DropletFlightBound = 3.f;
  float SplatTime = 6.f;
  glm::vec2 Tiles{4.f, 2.f};
  float MinVelocityStrength = 1.f, MaxVelocityStrength = 3.f;
  engine::Color BloodSplatColor{0.45f, 0.02f, 0.02f, 1.f};
  float DecalLifeTime = 3.f;
  int KitDecalsPerType = 4;
  std::string GlowMaterial = "RespawnGlow";
  std::shared_ptr<engine::AudioClip> ThunderClip, RainAmbienceClip, SnowAmbienceClip;
  // The two thunder flashes of the main camera ("ThunderInCamera", "ThunderInCamera2"): how long
  // each lasts and the lightning intensity of the rain on the lens at its start (1 is none).
  struct ThunderFlash {
    float length = 0.5f;
    float peak = 2.f;
  };
  ThunderFlash ThunderFlashes[2] = {{0.6f, 3.f}, {0.45f, 2.2f}};
  std::string SunnySky = "SunnySky";
  int SnowMaterialsPerMap = 3;

  static PresentationData Load();
};
