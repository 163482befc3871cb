/*
 * Puts the bot soldier together in code. Make adds the components and hit volumes and stores
 * references to them in MonsterController; Presented runs that same build first, then hangs the
 * model, animator and ragdoll on the result, so it depends on fields such as HeadCollider being
 * filled already. Children are created in a fixed order because they are documented by index. The
 * soldier and its bullet both end their build inactive, so the spawner has to activate them.
 */
#include "scenes/SoldierPrefab.h"

#include <string>

#include "combat/BotsAnimationController.h"
#include "combat/BotsMovementController.h"
#include "combat/MonsterController.h"
#include "combat/NavmeshAgentIdAssigner.h"
#include "combat/OponentsBullet.h"
#include "combat/RagDollDeactivator.h"
#include "combat/SoldiersFootSterSound.h"
#include "combat/SoldiersNavmeshBaseOffsetManager.h"
#include "core/Constants.h"
#include "engine/Engine.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/presentation/Animator.h"
#include "engine/presentation/AnimatorController.h"
#include "engine/presentation/AudioClip.h"
#include "engine/presentation/AudioSource.h"
#include "engine/presentation/Material.h"
#include "engine/presentation/SkinnedMeshRenderer.h"
#include "scenes/ImpactEffectsPrefab.h"

namespace {
constexpr float kGunHeight = 1.4f;
// Shared by the head sphere, the head snap zone and the head point given to the effects, so
// changing it moves all three together.
constexpr float kHeadHeight = 2.f;
constexpr float kBodyCentre = 0.9f;
constexpr float kChestHeight = 1.3f;
constexpr float kPartMass = 10.f;
constexpr std::string_view kRagdollTag = "ragdollcollider";

// The soldier's animator: standing, and the falls a death plays.
std::shared_ptr<engine::AnimatorController> SoldierController() {
  // A new controller is made on each call, so soldiers do not share one. It holds only states and
  // parameters; no transition between them is added here.
  auto controller = std::make_shared<engine::AnimatorController>();
  controller->AddState("assault_idle", 1.f, true);
  for (const char* fall : {"assault_death_A", "assault_death_B", "assault_death_C"})
    controller->AddState(fall, 1.2f);
  for (const char* flag : {"MoveLeft", "MoveRight", "MoveForward", "MoveBack", "idle", "dead3"})
    controller->AddParameter(flag, engine::AnimatorControllerParameterType::Bool);
  return controller;
}

// The position is local to the root. The order of calls decides the child index, so put a new
// child after the existing ones.
engine::GameObject* Child(engine::GameObject& root, const char* name, const glm::vec3& at) {
  engine::GameObject* g = engine::GameObject::Create(name, root.transform());
  g->transform()->SetLocalPosition(at);
  return g;
}

// An aim-snap zone: a trigger on its own layer, which every bot ray passes through.
engine::BoxCollider* SnapZone(engine::GameObject& root, const char* name, std::string_view tag,
                              float height, const glm::vec3& size) {
  // The size is the full box, centred on the height. BodySnap at 0.9 and 2 high covers -0.1 to
  // 1.9, HeadSnap at 2 and 0.8 high covers 1.6 to 2.4, so the two overlap between 1.6 and 1.9.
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
        // Added before the other parts, since its fields are filled in as each of them is made.
        auto* mc = root.AddComponent<MonsterController>();
        mc->ThisAgent = root.AddComponent<engine::NavMeshAgent>();
        root.AddComponent<NavmeshAgentIdAssigner>();
        mc->ThisAudioSource = root.AddComponent<engine::AudioSource>();
        // Keeps the source silent when the soldier is activated; sounds have to be started
        // explicitly.
        mc->ThisAudioSource->playOnAwake = false;
        auto* offset = root.AddComponent<SoldiersNavmeshBaseOffsetManager>();
        mc->_thisBaseOffsetManager = offset;
        root.AddComponent<BotsMovementController>();
        root.AddComponent<BotsAnimationController>();
        auto* steps = root.AddComponent<SoldiersFootSterSound>();
        // Footsteps and the controller share one audio source, so a change to its settings affects
        // both.
        steps->ThisAudioSource = mc->ThisAudioSource;
        // The second argument is the clip's length, as in SoundClips::Get, and not a volume.
        steps->FootStepsClips = {engine::AudioClip::Create("footstep1", 0.3f),
                                 engine::AudioClip::Create("footstep2", 0.3f)};
        steps->BodyFallAfterDead = engine::AudioClip::Create("bodyfall1", 0.8f);
        steps->BodyFall2 = engine::AudioClip::Create("bodyfall2", 0.8f);

        // The Body object stays at the feet and the capsule's centre is raised instead: 0.9 plus
        // or minus half of 1.8 spans 0 to 1.8.
        auto* capsule =
            Child(root, "Body", {0.f, 0.f, 0.f})->AddComponent<engine::CapsuleCollider>();
        capsule->SetCenter({0.f, kBodyCentre, 0.f});
        capsule->SetRadius(0.4f);
        capsule->SetHeight(1.8f);
        mc->BodyCollider = capsule;
        // Here the object itself sits at head height. With radius 0.2 the sphere spans 1.8 to 2.2,
        // starting where the body capsule ends.
        auto* sphere =
            Child(root, "Head", {0.f, kHeadHeight, 0.f})->AddComponent<engine::SphereCollider>();
        sphere->SetRadius(0.2f);
        mc->HeadCollider = sphere;
        mc->BodySnapCollider = SnapZone(root, "BodySnap", Constants::OpponentsBodyForSnap,
                                        kBodyCentre, {1.5f, 2.f, 1.5f});
        mc->HeadSnapCollider = SnapZone(root, "HeadSnap", Constants::OpponentsHeadForSnap,
                                        kHeadHeight, {1.5f, 0.8f, 1.5f});
        mc->GunBase = Child(root, "GunBase", {0.f, kGunHeight, 0.f});
        // Same height as GunBase and 0.2 ahead on local z, so the line from base to tip points
        // along the soldier's forward.
        mc->GunTip = Child(root, "GunTip", {0.f, kGunHeight, 0.2f});
        mc->LookAtDuringShoot = Child(root, "LookAt", {0.f, 0.f, 0.f});
        engine::GameObject* shadow = Child(root, "Shadow", {0.f, 0.f, 0.f});
        shadow->transform()->SetLocalScale({4.f, 4.f, 1.f});
        offset->Shadow = shadow;
        // This stores a template; no bullet object exists until something builds it.
        mc->Bullet = Bullet();
        // The builder is empty, so building it gives a bare object with this name.
        mc->muzzlefire = {"MuzzleFlash", [](engine::GameObject&) {}};
        mc->BotsGunSound = engine::AudioClip::Create("botshot", 0.2f);
        root.SetActive(false);
      }};
}

engine::Prefab SoldierPrefab::Presented(const PresentationData& data) {
  engine::Prefab bare = Make();
  // Both the bare prefab and `data` are captured by value, so the prefab may outlive the caller's
  // data.
  return {"Soldier", [bare, data](engine::GameObject& root) {
            // Has to run first: the lookup below needs its MonsterController, and its eight
            // children must take indexes 0 to 7 before "Model" is created.
            bare.build(root);
            auto* mc = root.GetComponent<MonsterController>();
            ImpactEffectsPrefab::AddToSoldier(root, *mc, data, {0.f, kHeadHeight, 0.f},
                                              {0.f, kBodyCentre, 0.f});
            engine::GameObject* model = Child(root, "Model", {0.f, 0.f, 0.f});
            auto* mesh = model->AddComponent<engine::SkinnedMeshRenderer>();
            mesh->SetSharedMaterial(engine::Material::Create("SoldierSkin"));
            mc->SoldiersMesh = mesh;
            auto* animator = model->AddComponent<engine::Animator>();
            animator->SetController(SoldierController());
            mc->PlayerAnimator = animator;

            // The ragdoll: the head the living soldier is hit through, and the chest the
            // death pushes.
            auto* ragdoll = root.AddComponent<RagDollDeactivator>();
            ragdoll->CurrentAnimator = animator;
            // The ragdoll reuses the living soldier's head object and collider instead of making a
            // second head.
            engine::GameObject* head = mc->HeadCollider->gameObject();
            auto* headBody = head->AddComponent<engine::Rigidbody>();
            headBody->SetMass(kPartMass / 2.f);
            ragdoll->RagdollComponentList.push_back({headBody, mc->HeadCollider});
            engine::GameObject* chest = Child(root, "Chest", {0.f, kChestHeight, 0.f});
            chest->SetTag(std::string(kRagdollTag));
            chest->SetLayer(Constants::IgnoreRaycastLayer);
            auto* chestBody = chest->AddComponent<engine::Rigidbody>();
            chestBody->SetMass(kPartMass);
            auto* chestBox = chest->AddComponent<engine::BoxCollider>();
            chestBox->SetSize({0.5f, 0.6f, 0.3f});
            ragdoll->RagdollComponentList.push_back({chestBody, chestBox});
            // These are positions in RagdollComponentList, so they must follow the order of the
            // two push_back calls above: head first, then chest.
            ragdoll->HeadColliderIndex = 0;
            ragdoll->ChestColliderIndex = 1;
            // While the soldier lives, physics must not move the parts and the chest must not
            // collide.
            for (auto& part : ragdoll->RagdollComponentList) {
              part.RigidBody->SetIsKinematic(true);
              part.Collider->SetEnabled(false);
            }
            // The loop has just switched off the head collider along with the chest's. Without
            // this line, placed after the loop, a living soldier could not be hit in the head.
            mc->HeadCollider->SetEnabled(true);
          }};
}
