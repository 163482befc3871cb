/*
 * Assembles the visuals of bullet impacts for a scene, and the parts a soldier needs to be snapped
 * to, to bleed and to glow. Make returns a template: its build callback creates one root that
 * holds the effect managers, hands them further templates to copy, and adds the live children they
 * use directly. AddToSoldier instead works at once on an existing soldier and stores the snap
 * zones in its controller. Both paths take their tuning from PresentationData and build their
 * particle systems through the same Burst helper.
 */
#include "scenes/ImpactEffectsPrefab.h"

#include <string>

#include "combat/BloodSplatMaker.h"
#include "combat/DecalDestroyer.h"
#include "combat/DecalsManager.h"
#include "combat/EnemyParticleGetter.h"
#include "combat/GunCollisionEffect.h"
#include "combat/HitFXManager.h"
#include "combat/IndividualRBBloodSplat.h"
#include "combat/MonsterController.h"
#include "combat/ReviveShaderManager.h"
#include "core/Constants.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/presentation/Material.h"
#include "engine/presentation/MeshRenderer.h"
#include "engine/presentation/ParticleSystem.h"

namespace {

constexpr int kDropletLayer = 2;

// Nothing plays by itself here: play on awake and looping are off, and a zero rate means that time
// alone spawns no particles. A particle born at the very end of the 0.3 s run lives another 0.5 s,
// so a burst has died out 0.8 s after its start.
engine::ParticleSystem* Burst(engine::GameObject& g) {
  auto* ps = g.AddComponent<engine::ParticleSystem>();
  ps->main.playOnAwake = false;
  ps->main.loop = false;
  ps->main.duration = 0.3f;
  ps->main.startLifetime = 0.5f;
  ps->emission.rateOverTime = 0.f;
  return ps;
}

// The particle system sits on the root of each built copy, so whoever builds the template finds it
// there without searching children.
engine::Prefab Effect(const char* name) {
  return engine::Prefab{name, [](engine::GameObject& root) { Burst(root); }};
}

// The lifetime is captured by value because the callback runs after this call has returned.
engine::Prefab Decal(const char* name, float lifeTime) {
  return engine::Prefab{name, [lifeTime](engine::GameObject& root) {
                          root.AddComponent<engine::MeshRenderer>();
                          root.AddComponent<DecalDestroyer>()->lifeTime = lifeTime;
                        }};
}

// Being a child of the soldier, the zone moves with it, and `centre` is in the soldier's local
// space. Head and body zones share the layer, so the tag is what tells them apart.
engine::BoxCollider* SnapZone(engine::GameObject& soldier, const char* name, std::string_view tag,
                              glm::vec3 centre, glm::vec3 size) {
  engine::GameObject* g = engine::GameObject::Create(name, soldier.transform());
  g->SetTag(std::string(tag));
  g->SetLayer(Constants::SnapLayer);
  g->transform()->SetLocalPosition(centre);
  auto* box = g->AddComponent<engine::BoxCollider>();
  box->SetIsTrigger(true);
  box->SetSize(size);
  // Off until the soldier is enabled as an opponent: a team-mate never snaps the view.
  box->SetEnabled(false);
  return box;
}

}  // namespace

// The data is copied into the callback, since the caller's object may be gone by the time the
// prefab is built.
engine::Prefab ImpactEffectsPrefab::Make(const PresentationData& data) {
  return engine::Prefab{
      "ImpactEffects", [data](engine::GameObject& root) {
        engine::Transform* at = root.transform();
        auto* fx = root.AddComponent<Ostrel::HitFXManager>();
        fx->concreteHitFX = Effect("ConcreteHitFX");
        fx->woodHitFX = Effect("WoodHitFX");
        fx->dirtHitFX = Effect("DirtHitFX");
        fx->metalHitFX = Effect("MetalHitFX");
        // Blood has a hit effect but no decal in this manager; the marks it leaves come from
        // BloodSplatMaker below.
        fx->bloodHitFX = Effect("BloodHitFX");
        fx->decalsPoolSizeForEachType = data.KitDecalsPerType;
        fx->concreteDecal = Decal("ConcreteDecal", data.DecalLifeTime);
        fx->woodDecal = Decal("WoodDecal", data.DecalLifeTime);
        fx->dirtDecal = Decal("DirtDecal", data.DecalLifeTime);
        fx->metalDecal = Decal("MetalDecal", data.DecalLifeTime);

        // Unlike the templates above, these three systems exist once each as children of the root,
        // so repeated hits on a surface share one system.
        auto* bursts = root.AddComponent<GunCollisionEffect>();
        bursts->MetalParticle = Burst(*engine::GameObject::Create("MetalBurst", at));
        bursts->WallAndGroundParticle = Burst(*engine::GameObject::Create("WallBurst", at));
        bursts->WoodParticle = Burst(*engine::GameObject::Create("WoodBurst", at));

        root.AddComponent<DecalsManager>()->CementDecalParticle =
            Decal("BulletHole", data.DecalLifeTime);

        auto* blood = root.AddComponent<BloodSplatMaker>();
        blood->BlodSplatContainer = engine::GameObject::Create("Splats", at)->transform();
        blood->BloodSplatObject =
            engine::Prefab{"BloodSplat", [](engine::GameObject& splat) {
                             // The renderer sits on a child, which keeps the mesh's own transform
                             // separate from that of the splat's root.
                             engine::GameObject::Create("Mesh", splat.transform())
                                 ->AddComponent<engine::MeshRenderer>();
                           }};
        blood->BloodSplatPoolSize = data.BloodSplatPoolSize;
        // Taken by reference, so the assignments below fill the maker's own settings and not a
        // copy.
        BloodSplatMaker::BloodSplatInfo& info = blood->BloodSplatInfoSystem;
        info.Time = data.SplatTime;
        info.Tiles = data.Tiles;
        info.MinVelocityStrength = data.MinVelocityStrength;
        info.MaxVelocityStrength = data.MaxVelocityStrength;
        info.BloodSplatColor = data.BloodSplatColor;
        // The colour keys are white at both ends, so only the alpha changes: 1 up to 0.7 of the
        // gradient, then down to 0 at the end. Blended linearly, it is 0.5 at 0.85.
        info.ColorGradient.SetKeys({{engine::Color::white(), 0.f}, {engine::Color::white(), 1.f}},
                                   {{1.f, 0.f}, {1.f, 0.7f}, {0.f, 1.f}});
        info.RenderingMaterial = engine::Material::Create("BloodSplat");
        for (int i = 0; i < data.Droplets; ++i) {
          engine::GameObject* drop = engine::GameObject::Create("Droplet" + std::to_string(i), at);
          drop->SetLayer(kDropletLayer);
          auto* rb = drop->AddComponent<engine::Rigidbody>();
          rb->SetMass(0.05f);
          // A kinematic body ignores gravity and forces, so an idle droplet stays where it is
          // instead of falling.
          rb->SetIsKinematic(true);
          auto* sphere = drop->AddComponent<engine::SphereCollider>();
          sphere->SetRadius(0.02f);
          sphere->SetIsTrigger(true);
          drop->AddComponent<IndividualRBBloodSplat>()->FlightBound = data.DropletFlightBound;
          blood->RBForBloodSplat.emplace_back(rb);
        }
      }};
}

// Meant to run once per soldier: zones already held are reused, but the blood burst, its getter
// and the glow are added anew on each call.
void ImpactEffectsPrefab::AddToSoldier(engine::GameObject& soldier, MonsterController& controller,
                                       const PresentationData& data, glm::vec3 headCentre,
                                       glm::vec3 bodyCentre) {
  controller.MinSnapHeadColliderScale = data.MinSnapHeadColliderScale;
  controller.MaxSnapHeadColliderScale = data.MaxSnapHeadColliderScale;
  controller.MinSnapBodyColliderScale = data.MinSnapBodyColliderScale;
  controller.MaxSnapBodyColliderScale = data.MaxSnapBodyColliderScale;
  controller.MaxCollisionScaleDistance = data.MaxCollisionScaleDistance;
  // A soldier that already carries its zones keeps them, sized from the data.
  if (controller.HeadSnapCollider)
    controller.HeadSnapCollider->SetSize(data.MinSnapHeadColliderScale);
  else
    controller.HeadSnapCollider = SnapZone(soldier, "HeadSnap", Constants::OpponentsHeadForSnap,
                                           headCentre, data.MinSnapHeadColliderScale);
  // Tested apart from the head, so a soldier with only one zone gains just the missing one. A zone
  // that is kept has only its size changed, not its position, tag or enabled state.
  if (controller.BodySnapCollider)
    controller.BodySnapCollider->SetSize(data.MinSnapBodyColliderScale);
  else
    controller.BodySnapCollider = SnapZone(soldier, "BodySnap", Constants::OpponentsBodyForSnap,
                                           bodyCentre, data.MinSnapBodyColliderScale);
  engine::GameObject* bloodObject = engine::GameObject::Create("BloodBurst", soldier.transform());
  bloodObject->transform()->SetLocalPosition(bodyCentre);
  soldier.AddComponent<EnemyParticleGetter>()->BloodParticle = Burst(*bloodObject);
  auto* glow = soldier.AddComponent<ReviveShaderManager>();
  glow->GlowMaterial = engine::Material::Create(data.GlowMaterial);
}
