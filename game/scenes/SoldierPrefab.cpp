#include "scenes/SoldierPrefab.h"

#include <string>

#include "combat/BotsAnimationController.h"
#include "combat/BotsMovementController.h"
#include "combat/MonsterController.h"
#include "combat/NavmeshAgentIdAssigner.h"
#include "combat/OponentsBullet.h"
#include "combat/SoldiersFootSterSound.h"
#include "combat/SoldiersNavmeshBaseOffsetManager.h"
#include "core/Constants.h"
#include "engine/Engine.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/presentation/AudioClip.h"
#include "engine/presentation/AudioSource.h"

namespace {
constexpr float kGunHeight = 1.4f;
constexpr float kHeadHeight = 2.f;
constexpr float kBodyCentre = 0.9f;

engine::GameObject* Child(engine::GameObject& root, const char* name, const glm::vec3& at) {
  engine::GameObject* g = engine::GameObject::Create(name, root.transform());
  g->transform()->SetLocalPosition(at);
  return g;
}

// An aim-snap zone: a trigger on its own layer, which every bot ray passes through.
engine::BoxCollider* SnapZone(engine::GameObject& root, const char* name, std::string_view tag,
                              float height, const glm::vec3& size) {
  engine::GameObject* z = Child(root, name, {0.f, height, 0.f});
  z->SetLayer(Constants::SnapLayer);
  z->SetTag(std::string(tag));
  auto* box = z->AddComponent<engine::BoxCollider>();
  box->SetIsTrigger(true);
  box->SetSize(size);
  return box;
}
}  // namespace

engine::Prefab SoldierPrefab::Bullet() {
  return {"Bullet", [](engine::GameObject& root) {
            root.SetLayer(Constants::IgnoreRaycastLayer);
            auto* body = root.AddComponent<engine::Rigidbody>();
            body->SetMass(0.02f);
            root.AddComponent<OponentsBullet>();
            root.SetActive(false);
          }};
}

engine::Prefab SoldierPrefab::Make() {
  return {
      "Soldier", [](engine::GameObject& root) {
        auto* mc = root.AddComponent<MonsterController>();
        mc->ThisAgent = root.AddComponent<engine::NavMeshAgent>();
        root.AddComponent<NavmeshAgentIdAssigner>();
        mc->ThisAudioSource = root.AddComponent<engine::AudioSource>();
        mc->ThisAudioSource->playOnAwake = false;
        auto* offset = root.AddComponent<SoldiersNavmeshBaseOffsetManager>();
        mc->_thisBaseOffsetManager = offset;
        root.AddComponent<BotsMovementController>();
        root.AddComponent<BotsAnimationController>();
        auto* steps = root.AddComponent<SoldiersFootSterSound>();
        steps->ThisAudioSource = mc->ThisAudioSource;
        steps->FootStepsClips = {engine::AudioClip::Create("footstep1", 0.3f),
                                 engine::AudioClip::Create("footstep2", 0.3f)};
        steps->BodyFallAfterDead = engine::AudioClip::Create("bodyfall1", 0.8f);
        steps->BodyFall2 = engine::AudioClip::Create("bodyfall2", 0.8f);

        auto* capsule =
            Child(root, "Body", {0.f, 0.f, 0.f})->AddComponent<engine::CapsuleCollider>();
        capsule->SetCenter({0.f, kBodyCentre, 0.f});
        capsule->SetRadius(0.4f);
        capsule->SetHeight(1.8f);
        mc->BodyCollider = capsule;
        auto* sphere =
            Child(root, "Head", {0.f, kHeadHeight, 0.f})->AddComponent<engine::SphereCollider>();
        sphere->SetRadius(0.2f);
        mc->HeadCollider = sphere;
        mc->BodySnapCollider = SnapZone(root, "BodySnap", Constants::OpponentsBodyForSnap,
                                        kBodyCentre, {1.5f, 2.f, 1.5f});
        mc->HeadSnapCollider = SnapZone(root, "HeadSnap", Constants::OpponentsHeadForSnap,
                                        kHeadHeight, {1.5f, 0.8f, 1.5f});
        mc->GunBase = Child(root, "GunBase", {0.f, kGunHeight, 0.f});
        mc->GunTip = Child(root, "GunTip", {0.f, kGunHeight, 0.2f});
        mc->LookAtDuringShoot = Child(root, "LookAt", {0.f, 0.f, 0.f});
        engine::GameObject* shadow = Child(root, "Shadow", {0.f, 0.f, 0.f});
        shadow->transform()->SetLocalScale({4.f, 4.f, 1.f});
        offset->Shadow = shadow;
        mc->Bullet = Bullet();
        mc->muzzlefire = {"MuzzleFlash", [](engine::GameObject&) {}};
        mc->BotsGunSound = engine::AudioClip::Create("botshot", 0.2f);
        root.SetActive(false);
      }};
}
