#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Object.h"

namespace engine {
class AudioClip;
class AudioSource;
class GameObject;
class Rigidbody;
class Transform;
}  // namespace engine

// On an arms rig whose animation throws a grenade: its release frame asks the gun this rig
// belongs to for a grenade, and this rig launches it from the hand along the view.
class GrenadeThrower : public engine::Component {
 public:
  static engine::Ref<GrenadeThrower> Instance;
  static GrenadeThrower* GetInstance();

  engine::Ref<engine::Rigidbody> GrenadeRigidBody;
  float forceToThrow = 0.f;
  engine::Ref<engine::AudioSource> ThisAudioSource;
  std::shared_ptr<engine::AudioClip> ThrowClip;
  engine::Ref<engine::Transform> GrenadeThrowStartPoint;

  // The throw animation's release frame.
  void ThrowGrenade();
  void ThrowTheGrenade(engine::GameObject* grenade);
  // The walk animation's step.
  void PlayFootstep();
  // Steers the last grenade along the view every frame while it flies; nothing starts it.
  engine::Coroutine GrenadeVelocity();

  const engine::MethodTable* Methods() const override;
};
