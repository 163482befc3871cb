/*
 * Launches grenades from an arms rig. ThrowGrenade passes this rig to the parent weapon, and
 * ThrowTheGrenade takes the released object, moves it to the hand and pushes it along the main
 * camera's view. The rigidbody is remembered, so GrenadeVelocity can steer it afterwards. Footstep
 * calls are handed on to the parent's FootstepSound.
 */
#include "combat/GrenadeThrower.h"

#include <string>

#include "combat/FPSController.h"
#include "combat/FootstepSound.h"
#include "combat/Weapon.h"
#include "core/Debugger.h"
#include "engine/Engine.h"
#include "engine/core/ProcessStatics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/presentation/AudioSource.h"
#include "engine/presentation/Camera.h"

namespace {
const bool registered =
    engine::ProcessStatics::Register([] { GrenadeThrower::Instance = nullptr; });

constexpr float kSteeredSpeed = 10.f;
// The factors multiply when both apply: 10 * 1.2 * 2.5 = 30 units per second.
constexpr float kWalkingFactor = 1.2f;
constexpr float kRunningFactor = 2.5f;

std::string Text(const glm::vec3& v) {
  return "(" + std::to_string(v.x) + ", " + std::to_string(v.y) + ", " + std::to_string(v.z) + ")";
}
}  // namespace

engine::Ref<GrenadeThrower> GrenadeThrower::Instance;

GrenadeThrower* GrenadeThrower::GetInstance() {
  (void)registered;
  return engine::CachedInstance(Instance);
}

// These strings are the names the methods are found by, so renaming a method must not change them
// unless the callers change too.
const engine::MethodTable* GrenadeThrower::Methods() const {
  static const engine::MethodTable table = engine::MethodTable()
                                               .Add("ThrowGrenade", &GrenadeThrower::ThrowGrenade)
                                               .Add("PlayFootstep", &GrenadeThrower::PlayFootstep);
  return &table;
}

void GrenadeThrower::ThrowGrenade() {
  // The gun this rig belongs to releases the grenade, and this rig (not whichever thrower a
  // search would meet first) launches it from its own hand.
  if (auto* weapon = GetComponentInParent<Ostrel::Weapon>()) weapon->ThrowGrenade(this);
}

void GrenadeThrower::ThrowTheGrenade(engine::GameObject* grenade) {
  Debugger::Log("throwing grenade");
  if (!grenade) return;
  GrenadeRigidBody = grenade->GetComponent<engine::Rigidbody>();
  // The grenade is moved to the hand before the push, so its flight starts there. Without a start
  // point it flies from where it already is.
  if (GrenadeThrowStartPoint) grenade->transform()->SetPosition(GrenadeThrowStartPoint->position());
  if (ThisAudioSource && ThrowClip) ThisAudioSource->PlayOneShot(ThrowClip);
  engine::Camera* view = engine::Camera::main();
  // An impulse changes speed by force divided by mass. GrenadeTrajectoryDrawer predicts the arc
  // with the same formula, so a change here needs the same change there.
  if (GrenadeRigidBody && view)
    GrenadeRigidBody->AddForce(forceToThrow * view->transform()->forward(),
                               engine::ForceMode::Impulse);
}

void GrenadeThrower::PlayFootstep() {
  if (auto* steps = GetComponentInParent<Ostrel::FootstepSound>()) steps->PlayFootstep();
}

engine::Coroutine GrenadeThrower::GrenadeVelocity() {
  // Ends with the grenade it steers, so an unattended start cannot run for ever.
  while (GrenadeRigidBody) {
    engine::Camera* view = engine::Camera::main();
    if (view) {
      glm::vec3 v = kSteeredSpeed * view->transform()->forward();
      auto* walk = Ostrel::FPSController::GetInstance();
      if (walk && walk->CheckMovement()) v *= kWalkingFactor;
      if (walk && walk->IsRunning) v *= kRunningFactor;
      // Overwrites the velocity each frame, replacing what the impulse and gravity have built up.
      GrenadeRigidBody->SetVelocity(v);
      Debugger::Log("grenade Velocity is: " + Text(v));
    }
    co_await engine::NextFrame{};
  }
}
