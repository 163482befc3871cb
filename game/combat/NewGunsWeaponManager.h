#pragma once

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Animator;
class Camera;
class ParticleSystem;
}  // namespace engine

// A gun model's shot presentation: its sound, its animator's shot, a casing and a puff of
// smoke; and the gun's own camera, which culls hidden objects except in sniper levels.
class NewGunsWeaponManager : public engine::Component {
 public:
  static constexpr int kSmokePerShot = 2;

  engine::Ref<engine::Animator> ThisGunsAnimator;
  // The casing ejector: one particle per shot, leaving at `ShellEjectVelocity` (local).
  engine::Ref<engine::ParticleSystem> ThisGunsShellEject;
  glm::vec3 ShellEjectVelocity{1.5f, 1.f, 0.f};
  engine::Ref<engine::ParticleSystem> SmokeParticle;
  engine::Ref<engine::Camera> _thisGunsCamera;

  void Shoot();
  void Walk();
  void Run();
  void Aim();
  void Reload();
  void Hide();
  void Show();
  void UserDied();
  void Jump() {}

  void Awake() override;
  void OnEnable() override;

 private:
  void PlayState(const char* state);
};
