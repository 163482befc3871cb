#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/presentation/AnimationCurve.h"
#include "engine/presentation/Color.h"

namespace engine {
class AudioSource;
class Material;
class ParticleSystem;
class Renderer;
}  // namespace engine

// One enemy tent of the shelter mission: a flame scorches it once, a second flame burns it
// down. Its colliders carry the tag "tent", by which flames find it.
class BurningTentController : public engine::Component {
 public:
  static constexpr float kScorchTime = 4.f;
  static constexpr float kScorchedCutoff = 0.55f;
  static constexpr float kFlameScale = 7.f;
  static constexpr float kFirstFlameTime = 5.f;
  static constexpr float kFlameShrinkPerFrame = 0.002f;
  static constexpr float kBeforeDying = 2.f;
  static constexpr float kDyingTime = 3.f;
  static constexpr float kGroundProbe = 10.f;
  static constexpr float kAboveGround = 0.1f;

  float spawnEffectTime = 9.f;
  float pause = 0.f;
  engine::AnimationCurve fadeIn;
  engine::Ref<engine::ParticleSystem> ps;
  float timer = 0.f;
  engine::Ref<engine::Renderer> _renderer;
  // The tent's own copy of its dissolve material: one tent burning leaves the others intact.
  std::shared_ptr<engine::Material> _material;
  int shaderProperty = 0;
  int _shaderAlbidoColor = 0;
  bool _burning = false;
  bool _firstHit = false;
  engine::Ref<engine::GameObject> LargeFlame, Explosion;
  engine::Color BlackColor{0.1f, 0.1f, 0.1f, 1.f};
  int TentIndex = 0;
  bool _thisTextDestroyed = false;
  engine::Ref<engine::AudioSource> _thisAudioSource;

  void Awake() override;
  void Start() override;
  void StartBurning();
  engine::Coroutine SetOffsetPosition();

 private:
  engine::Coroutine FirstBurn();
  engine::Coroutine SecondBurn();
  void SetFireButton(bool on);
  void SetCutoff(float value);
};
