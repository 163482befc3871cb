#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Object.h"

namespace engine {
class Animator;
class AudioSource;
class Camera;
class GameObject;
class Material;
class Texture;
}  // namespace engine

// The rain's thunder: once the match has started, a flash on the camera every 20 to 45 s (the
// first after 5 to 10 s), its thunder heard 0.8 s later.
class CreateRainRippleAndFlow : public engine::Component {
 public:
  static constexpr float kThunderDelay = 0.8f;
  // The main camera's two thunder animations, one of them played at random.
  static constexpr std::string_view kThunderInCamera = "ThunderInCamera";
  static constexpr std::string_view kThunderInCamera2 = "ThunderInCamera2";

  engine::Ref<engine::Animator> MainCameraAnimation;
  engine::Ref<engine::AudioSource> ThunderAudio;
  engine::Ref<engine::GameObject> Player;
  engine::Ref<engine::Camera> PlayerCamera;
  float _nextThunderTime = 0.f;
  float _timeCount = 0.f;
  bool _toRunUpdate = false;
  // Held for the scenes; nothing reads them.
  std::string RoadTag = "road", DirtTag = "Dirt";
  std::shared_ptr<engine::Material> ReferenceMaterial;
  std::shared_ptr<engine::Texture> RoadTexture, DirtTexture, StoneTexture;
  engine::Ref<engine::GameObject> RainObject;
  float HeightOffset = 0.f;

  void OnEnable() override;
  void Update() override;

 private:
  engine::Coroutine WaitForTheMatch();
  engine::Coroutine Thunder();
};
