#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/presentation/Color.h"

namespace engine {
class AudioClip;
}

// The authored values of the user's rig and touch controls ("player_rig.json" in the data root).
// A missing or bad value is reported with the file and field and the built-in value is used.
struct PlayerRigData {
  // A screen rectangle on the 1920 x 1080 layout: bottom-left corner and size in pixels (the
  // pad's corner is relative to the joystick area, the knob's to the pad's centre).
  struct Rect {
    glm::vec2 corner{0.f};
    glm::vec2 size{100.f};
    glm::vec2 centre() const { return corner + size * 0.5f; }
  };
  using Clips = std::vector<std::shared_ptr<engine::AudioClip>>;

  static constexpr const char* kFileName = "player_rig.json";
  static constexpr glm::vec2 kLayout{1920.f, 1080.f};

  float CustomGravityForPlayer = -9.8f;
  float JumpDistance = 1.f;
  engine::Color ScopeGreenColor{0.35f, 1.f, 0.35f, 1.f};
  int RaySkipLayer = 2;
  int ObstacleRaySkipLayer = 23;
  float GrenadeHandsWeight = 1.3f;
  // The thrown grenade's mass (kg) and the impulse of a throw (N s): 15 m/s along the view.
  float GrenadeMass = 0.4f;
  float GrenadeForceToThrow = 6.f;
  std::map<std::string, Rect, std::less<>> rectangles;
  float BlurValueOnTouchJpad = 200.f, BlurValueDefaultJpad = 90.f;
  float BlurValueOnTouchJstick = 255.f, BlurValueDefaultJstick = 140.f;
  std::vector<std::string> ButtonsList;
  std::shared_ptr<engine::AudioClip> ZoomInAudio, ZoomOutAudio, SwitchGunAudio, SitAndStandSound,
      GrenadeThrowAudio;
  Clips concreteSteps, RainSteps, SnowSteps;

  static PlayerRigData Load();
  // The named rectangle; the built-in layout's when the file lacks it.
  Rect Rectangle(std::string_view name) const;
  // Every layer but the two the obstacle rays skip, and every layer but the project layer.
  std::uint32_t ObstacleMask() const;
  std::uint32_t SlideMask() const;
};
