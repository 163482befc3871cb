/*
 * Builds the throwable grenade and gives a pair of arms the means to throw it. Make returns a
 * prefab whose builder assembles the physics body; EquipArms puts an animator controller, a launch
 * point and a GrenadeThrower on the arms. A trigger then starts the throw state, whose
 * ThrowGrenade event marks the release.
 */
#include "scenes/GrenadePrefab.h"

#include <memory>

#include "combat/Grenade.h"
#include "combat/GrenadeThrower.h"
#include "core/Constants.h"
#include "engine/Engine.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/presentation/Animator.h"
#include "engine/presentation/AnimatorController.h"
#include "engine/presentation/AudioSource.h"

namespace {
constexpr glm::vec3 kStartPoint{0.2f, -0.1f, 0.6f};

// With grenadeHands the controller has six transitions: two triggers from two states, plus two
// ways back. Without it there are four.
std::shared_ptr<const engine::AnimatorController> ThrowController(bool grenadeHands) {
  auto controller = std::make_shared<engine::AnimatorController>();
  controller->AddState("Idle", 1.f, true);
  engine::AnimatorState& throwing =
      controller->AddState("GrenadeThrow", GrenadePrefab::kThrowSeconds);
  throwing.events.push_back({GrenadePrefab::kReleaseAt, "ThrowGrenade", {}});
  controller->AddParameter("GRENADE_THROW", engine::AnimatorControllerParameterType::Trigger);
  auto& transitions = controller->baseLayer().transitions;
  // The gun's reload plays on these arms; a throw may start from it as from rest.
  controller->AddState("Reload", GrenadePrefab::kReloadSeconds);
  auto start = [&](const char* trigger) {
    // GrenadeThrow is not among the sources, so a trigger during a throw cannot restart it half
    // way.
    for (const char* from : {"Idle", "Reload"}) {
      engine::AnimatorTransition t;
      t.from = from;
      t.to = "GrenadeThrow";
      t.conditions.push_back({trigger, engine::AnimatorConditionMode::If, 0.f});
      transitions.push_back(t);
    }
  };
  start("GRENADE_THROW");
  if (grenadeHands) {
    controller->AddParameter("SHOOT", engine::AnimatorControllerParameterType::Trigger);
    start("SHOOT");
  }
  for (const char* done : {"GrenadeThrow", "Reload"}) {
    engine::AnimatorTransition back;
    back.from = done;
    back.to = "Idle";
    // There is no condition, only the exit time: the state plays through once and then falls back
    // to Idle.
    back.exitTime = 1.f;
    transitions.push_back(back);
  }
  return controller;
}
}  // namespace

void GrenadePrefab::ApplyLayerRule() {
  engine::Physics::IgnoreLayerCollision(kLayer, Constants::PlayerLayer);
}

engine::Prefab GrenadePrefab::Make(const PlayerRigData& data) {
  // Copied out so that the builder, which may run long after this call, does not need data to
  // still exist.
  const float mass = data.GrenadeMass;
  return {"Grenade", [mass](engine::GameObject& root) {
            // Repeated for each grenade, so the rule holds even if nobody applied it beforehand.
            ApplyLayerRule();
            root.SetLayer(kLayer);
            root.AddComponent<engine::Rigidbody>()->SetMass(mass);
            root.AddComponent<engine::SphereCollider>()->SetRadius(kRadius);
            auto* grenade = root.AddComponent<Ostrel::Grenade>();
            grenade->explosionEffects = {"GrenadeExplosionEffects", [](engine::GameObject&) {}};
          }};
}

void GrenadePrefab::EquipArms(engine::GameObject& arms, const PlayerRigData& data,
                              bool grenadeHands) {
  auto* animator = arms.GetComponent<engine::Animator>();
  // An animator already on the arms is kept, but its controller is replaced. The other parts are
  // added anew on each call, so equip a rig once.
  if (!animator) animator = arms.AddComponent<engine::Animator>();
  animator->SetController(ThrowController(grenadeHands));
  engine::GameObject* start =
      engine::GameObject::Create("GrenadeThrowStartPoint", arms.transform());
  start->transform()->SetLocalPosition(kStartPoint);
  auto* thrower = arms.AddComponent<GrenadeThrower>();
  thrower->forceToThrow = data.GrenadeForceToThrow;
  thrower->ThisAudioSource = arms.AddComponent<engine::AudioSource>();
  thrower->ThrowClip = data.GrenadeThrowAudio;
  thrower->GrenadeThrowStartPoint = start->transform();
}
