/*
 * Scene tests for what follows a bullet's impact: the surface tag picks an effect, bullet holes
 * and kit decals come from fixed pools, blood droplets turn into fading splats, a ragdoll takes
 * over at death and a glow marks the respawn. A test calls Build or BuildBlood first, since the
 * fixture's pointers are null until then, and then drives one component by hand. RunFrames and
 * RunSeconds move the simulated clock between an action and its check, so the timing checks depend
 * on the order and sum of those runs. The friendly fire flag is static and outlives a scene, so
 * the test that changes it also puts it back.
 */
#include <string>
#include <vector>

#include "combat/BloodSplatMaker.h"
#include "combat/DecalsManager.h"
#include "combat/EnemyParticleGetter.h"
#include "combat/GunCollisionEffect.h"
#include "combat/HitFXManager.h"
#include "combat/IndividualRBBloodSplat.h"
#include "combat/RagDollDeactivator.h"
#include "combat/ReviveShaderManager.h"
#include "combat/Weapon.h"
#include "core/Constants.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/presentation/Animator.h"
#include "engine/presentation/Camera.h"
#include "engine/presentation/Material.h"
#include "engine/presentation/MeshRenderer.h"
#include "engine/presentation/ParticleSystem.h"
#include "engine/presentation/SkinnedMeshRenderer.h"
#include "match/GameManager.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

// Play on awake is off so that an instance stays silent until a hit plays it; otherwise isPlaying
// could be true before any shot.
Prefab Effect(const std::string& name) {
  return Prefab{name, [](GameObject& root) {
                  root.AddComponent<ParticleSystem>()->main.playOnAwake = false;
                }};
}

// Returns a borrowed pointer to a component in the scene. Tests read such a system through its
// emitCalls counter, not through isPlaying.
ParticleSystem* System(const std::string& name) {
  auto* ps = GameObject::Create(name)->AddComponent<ParticleSystem>();
  ps->main.playOnAwake = false;
  return ps;
}

// A match scene with the user at the origin, the gun's camera 1.5 m up, the hit effects, the
// bursts and the bullet holes; hits are built by hand against tagged boxes 10 m ahead.
class Impacts : public testing_support::EngineFixture {
 protected:
  // Creates the whole scene inside the loader callback, with every prefab and size assigned before
  // the frame at the end runs. The tests count on the effect instances and both kinds of decal
  // pool being there when Build returns.
  void Build() {
    LoadScene("impacts", [this](Scene&) {
      GameObject* root = GameObject::Create("Match");
      auto* game = root->AddComponent<GameManager>();
      game->Player = GameObject::Create("User");
      GameObject* eye = GameObject::Create("Camera");
      eye->SetTag("MainCamera");
      eye->transform()->SetPosition({0.f, 1.5f, 0.f});
      eye->AddComponent<Camera>();
      fx = GameObject::Create("HitFX")->AddComponent<Ostrel::HitFXManager>();
      fx->concreteHitFX = Effect("Concrete");
      fx->bloodHitFX = Effect("Blood");
      fx->woodHitFX = Effect("Wood");
      fx->dirtHitFX = Effect("Dirt");
      fx->metalHitFX = Effect("Metal");
      // Two decals per surface are enough to show wrapping: the third hit has to come back to the
      // first decal.
      fx->decalsPoolSizeForEachType = 2;
      fx->concreteDecal = fx->woodDecal = fx->dirtDecal = fx->metalDecal =
          Prefab{"KitDecal", [](GameObject&) {}};
      bursts = GameObject::Create("Bursts")->AddComponent<GunCollisionEffect>();
      bursts->MetalParticle = System("MetalBurst");
      bursts->WallAndGroundParticle = System("WallBurst");
      bursts->WoodParticle = System("WoodBurst");
      decals = GameObject::Create("Decals")->AddComponent<DecalsManager>();
      decals->CementDecalParticle = Prefab{"Hole", [](GameObject&) {}};
      GameObject* gun = GameObject::Create("Gun");
      // The gun stays inactive and gets no weaponSetting, because these tests call its hit and
      // decal methods directly and never fire it.
      gun->SetActive(false);
      weapon = gun->AddComponent<Ostrel::Weapon>();
      bullet = GameObject::Create("Bullet");
    });
    RunFrames(1);
  }
  // Builds a hit without casting a ray, so a test chooses tag, point and normal freely. The box is
  // centred on the hit point, and the default normal points back along -z towards the user's side.
  RaycastHit Hit(std::string_view tag, glm::vec3 point = {0.f, 1.f, 10.f},
                 glm::vec3 normal = {0.f, 0.f, -1.f}) {
    GameObject* g = GameObject::Create(std::string(tag));
    g->SetTag(std::string(tag));
    g->transform()->SetPosition(point);
    RaycastHit hit;
    hit.point = point;
    hit.normal = normal;
    hit.collider = g->AddComponent<BoxCollider>();
    return hit;
  }
  // The pool holds its decals whether they show or not, so the list's size says nothing; only the
  // active ones count.
  int ShowingDecals() const {
    int n = 0;
    for (const auto& d : decals->DecalsList) n += d->activeSelf() ? 1 : 0;
    return n;
  }

  // Borrowed pointers into the scene, filled by Build.
  Ostrel::HitFXManager* fx = nullptr;
  GunCollisionEffect* bursts = nullptr;
  DecalsManager* decals = nullptr;
  Ostrel::Weapon* weapon = nullptr;
  GameObject* bullet = nullptr;
};

}  // namespace

TEST_F(Impacts, TheSurfaceTagChoosesTheEffect) {
  Build();
  ASSERT_TRUE(fx->objConcreteHitFX && fx->objBloodHitFX);
  ASSERT_EQ(decals->DecalsList.size(), 10u);
  // Both concrete values mean the same particle system; they are separate because the effect faces
  // the camera for one tag and along the surface normal for the others.
  enum Effect { None, WallBurst, MetalBurst, ConcreteToCamera, ConcreteAlongNormal, Blood };
  struct Case {
    std::string_view tag;
    bool friendlyFire;
    Effect effect;
    bool decal;
  } cases[] = {
      {"Wood", false, WallBurst, false},
      {"Dirt", false, WallBurst, false},
      {"road", false, WallBurst, false},
      {"Metal", false, MetalBurst, false},
      {"Concrete", false, ConcreteToCamera, false},
      {"Enemy", false, Blood, false},
      {"opponentsheadforheadshot", false, Blood, false},
      {"hostage", false, Blood, false},
      {"Player", false, None, false},
      {"playersheadforHeadShot", false, None, false},
      {"Player", true, Blood, false},
      {"ragdollcollider", true, None, false},
      {"obstacle", false, ConcreteAlongNormal, true},
      {"Untagged", false, ConcreteAlongNormal, true},
      {"explosive", false, ConcreteAlongNormal, false},
  };
  // All rows share one scene, so each row first clears what the row before it left playing or
  // showing.
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.tag) + (c.friendlyFire ? " friendly fire" : ""));
    GameManager::IsFriendlyForeOn = c.friendlyFire;
    fx->objConcreteHitFX->Stop();
    fx->objBloodHitFX->Stop();
    for (auto& d : decals->DecalsList) d->SetActive(false);
    // The emit counters only grow, so the row remembers where they stood and checks the
    // difference, which must be 1 or 0.
    int wall = bursts->WallAndGroundParticle->emitCalls();
    int metal = bursts->MetalParticle->emitCalls();
    RaycastHit hit = Hit(c.tag);
    weapon->HitParticlesFXManager(hit, bullet);
    EXPECT_EQ(bursts->WallAndGroundParticle->emitCalls() - wall, c.effect == WallBurst ? 1 : 0);
    EXPECT_EQ(bursts->MetalParticle->emitCalls() - metal, c.effect == MetalBurst ? 1 : 0);
    bool concrete = c.effect == ConcreteToCamera || c.effect == ConcreteAlongNormal;
    EXPECT_EQ(fx->objConcreteHitFX->isPlaying(), concrete);
    EXPECT_EQ(fx->objBloodHitFX->isPlaying(), c.effect == Blood);
    EXPECT_EQ(ShowingDecals(), c.decal ? 1 : 0);
    if (concrete) {
      Transform* t = fx->objConcreteHitFX->transform();
      EXPECT_NEAR(glm::distance(t->position(), hit.point), 0.f, 1e-4f);
      // The camera at (0, 1.5, 0) seen from the hit at (0, 1, 10) lies along (0, 0.5, -10), about
      // 2.9 degrees off the normal (0, 0, -1). The 0.01 degree tolerance below therefore tells the
      // two facings apart.
      glm::vec3 facing = c.effect == ConcreteToCamera
                             ? glm::normalize(glm::vec3(0.f, 1.5f, 0.f) - hit.point)
                             : hit.normal;
      EXPECT_LT(Vector3::Angle(t->forward(), facing), 0.01f);
    }
    if (c.effect == Blood) {
      // The blood is made a child of the object that was hit, so it moves along with a running
      // soldier, while its world position still has to be the hit point.
      EXPECT_EQ(fx->objBloodHitFX->transform()->parent(), hit.transform());
      EXPECT_NEAR(glm::distance(fx->objBloodHitFX->transform()->position(), hit.point), 0.f, 1e-4f);
    }
  }
  // The flag is static, so a value left on would leak into tests that expect friendly fire to be
  // off.
  GameManager::IsFriendlyForeOn = false;
}

TEST_F(Impacts, BulletHolesAreTenReusedOldestFirstAndHideThreeSecondsAfterShowing) {
  Build();
  std::vector<GameObject*> first;
  // Remembers the objects in their first order, so that later checks can tell which decal was
  // reused and not just how many show.
  for (const auto& d : decals->DecalsList) first.push_back(d.get());
  // Decal i shows at 0.1 x i seconds, which gives each one its own age. The loop ends at 1.0 s,
  // before the first reaches its three seconds, so all ten still show.
  for (int i = 0; i < 10; ++i) {
    decals->ShowDecal("obstacle", {static_cast<float>(i), 0.f, 5.f}, {0.f, 0.f, -1.f});
    RunSeconds(0.1f);
  }
  EXPECT_EQ(ShowingDecals(), 10);
  // The eleventh takes the first decal, which starts its time again.
  decals->ShowDecal("obstacle", {20.f, 0.f, 5.f}, {0.f, 0.f, -1.f});
  EXPECT_EQ(decals->_instantiatedObj.get(), first[0]);
  EXPECT_NEAR(first[0]->transform()->position().x, 20.f, 1e-5f);
  // It faces the user at the origin.
  glm::vec3 toUser = glm::normalize(glm::vec3(0.f) - first[0]->transform()->position());
  EXPECT_LT(Vector3::Angle(first[0]->transform()->forward(), toUser), 0.01f);
  RunSeconds(2.1f);  // 3.1 s after the second decal showed
  EXPECT_FALSE(first[1]->activeSelf());
  // The first decal started again at 1.0 s, so at 3.1 s it has shown for only 2.1 s. A hide time
  // left over from its first showing would have switched it off at 3.0 s.
  EXPECT_TRUE(first[0]->activeSelf());
  // Brings the reused decal to 3.02 s since it showed again, just past its limit.
  RunSeconds(0.92f);
  EXPECT_FALSE(first[0]->activeSelf());
  // An explosive barrel gets none.
  decals->ShowDecal("explosive", {0.f, 0.f, 5.f}, {0.f, 0.f, -1.f});
  // The last of the ten showed at 0.9 s and is gone by 3.9 s. The clock now stands at 4.02 s, so a
  // decal counted here could only be the barrel's.
  EXPECT_EQ(ShowingDecals(), 0);
}

TEST_F(Impacts, KitDecalPoolsWrapAndBloodBurstsOnTheSoldiersOwnSystem) {
  Build();
  ASSERT_EQ(fx->woodDecal_pool.size(), 2u);
  ASSERT_TRUE(GameObject::Find("decalsPool_metal"));
  RaycastHit wood = Hit("Wood", {1.f, 0.f, 4.f}, {0.f, 1.f, 0.f});
  // With a pool of two, the three hits take slots 0, 1 and 0 again, which leaves the index at 1
  // for the next hit.
  for (int i = 0; i < 3; ++i) weapon->DecalManager(wood, true);
  GameObject* decal = fx->woodDecal_pool[0].get();
  EXPECT_TRUE(decal->activeSelf());
  EXPECT_EQ(decal->transform()->parent(), wood.transform());
  // The hit lies at height 0 with its normal straight up, so the decal is lifted 0.025 along the
  // normal. Lying exactly in the surface it would flicker against it.
  EXPECT_NEAR(decal->transform()->position().y, 0.025f, 1e-5f);
  EXPECT_EQ(fx->woodDecalIndex, 1);

  // A soldier without a blood system gets nothing; with one, a particle at the hit.
  GameObject* soldier = GameObject::Create("Soldier");
  bursts->CollisionDetected(Constants::BLOOD, {0.f, 1.f, 0.f}, bullet, soldier);
  auto* getter = soldier->AddComponent<EnemyParticleGetter>();
  ParticleSystem* blood = System("SoldierBlood");
  blood->transform()->SetParent(soldier->transform());
  blood->transform()->SetPosition({0.f, 1.f, 0.f});
  getter->BloodParticle = blood;
  bursts->CollisionDetected(Constants::BLOOD, {0.f, 1.5f, 0.f}, bullet, soldier);
  EXPECT_EQ(blood->emitCalls(), 1);
  // The particle's position is given in the blood system's own space: a hit at height 1.5 less the
  // system's height of 1 gives 0.5.
  EXPECT_NEAR(blood->lastEmitParams().position.y, 0.5f, 1e-5f);
  Destroy(blood->gameObject());
  RunFrames(1);
  // The soldier still has its getter, but the system it named has been destroyed. Nothing is
  // checked afterwards; returning without a crash is the result.
  bursts->CollisionDetected(Constants::BLOOD, {0.f, 1.5f, 0.f}, bullet, soldier);
}

TEST_F(Impacts, RagdollTakesOverAtDeathAndLetsGoWhenRespawned) {
  Build();
  GameObject* soldier = GameObject::Create("Soldier");
  // Kept inactive while the parts and indices are filled in, so that the ragdoll starts up with a
  // complete list.
  soldier->SetActive(false);
  auto* ragdoll = soldier->AddComponent<RagDollDeactivator>();
  ragdoll->CurrentAnimator = soldier->AddComponent<Animator>();
  for (int i = 0; i < 4; ++i) {
    GameObject* part = GameObject::Create("Part" + std::to_string(i), soldier->transform());
    part->SetLayer(9);
    // The parts stand at local heights 1.0, 1.3, 1.6 and 1.9. The same formula is used after the
    // respawn to check that each is back in place.
    part->transform()->SetLocalPosition({0.f, 1.f + 0.3f * static_cast<float>(i), 0.f});
    auto* rb = part->AddComponent<Rigidbody>();
    rb->SetMass(1.f);
    // Without gravity the chest moves only because of the push, so its velocity can be compared
    // directly.
    rb->SetUseGravity(false);
    auto* c = part->AddComponent<SphereCollider>();
    ragdoll->RagdollComponentList.push_back({rb, c});
  }
  ragdoll->HeadColliderIndex = 3;
  ragdoll->ChestColliderIndex = 1;
  // Turned a quarter so that the soldier's backward direction is not along the world's z axis; a
  // push along a fixed world axis would fail the angle check.
  soldier->transform()->SetRotation(Quaternion::Euler(0.f, 90.f, 0.f));
  soldier->SetActive(true);
  // The state of a living soldier: the animator runs, every body is kinematic, and of the
  // colliders only the head's (index 3) is on.
  auto alive = [&] {
    EXPECT_TRUE(ragdoll->CurrentAnimator->enabled());
    for (int i = 0; i < 4; ++i) {
      auto& p = ragdoll->RagdollComponentList[static_cast<std::size_t>(i)];
      EXPECT_TRUE(p.RigidBody->isKinematic());
      EXPECT_EQ(p.Collider->enabled(), i == 3) << i;
    }
  };
  alive();
  ragdoll->ZombieDied(true);
  EXPECT_FALSE(ragdoll->CurrentAnimator->enabled());
  for (auto& p : ragdoll->RagdollComponentList) {
    EXPECT_FALSE(p.RigidBody->isKinematic());
    EXPECT_TRUE(p.Collider->enabled());
    EXPECT_EQ(p.RigidBody->collisionDetectionMode(), CollisionDetectionMode::Continuous);
  }
  // The chest, index 1, takes the push. Its speed has to lie from 100 up to 130, and its direction
  // straight back from where the soldier faces.
  glm::vec3 v = ragdoll->RagdollComponentList[1].RigidBody->velocity();
  EXPECT_GE(glm::length(v), 100.f - 1e-3f);
  EXPECT_LT(glm::length(v), 130.f);
  EXPECT_LT(Vector3::Angle(v, -soldier->transform()->forward()), 0.01f);
  // The pushed chest flies off; nothing animates the parts, so the respawn puts each back on
  // the standing body (else the head a bullet must hit would stay where it fell).
  RunSeconds(0.3f);
  EXPECT_GT(glm::distance(ragdoll->RagdollComponentList[1].RigidBody->transform()->localPosition(),
                          glm::vec3(0.f, 1.3f, 0.f)),
            1.f);
  // Switching the object off and on stands for the respawn. Activation alone has to restore the
  // living state and the positions, as ReviveZombie has not been called yet.
  soldier->SetActive(false);
  soldier->SetActive(true);
  alive();
  for (int i = 0; i < 4; ++i) {
    const glm::vec3 at = ragdoll->RagdollComponentList[static_cast<std::size_t>(i)]
                             .RigidBody->transform()
                             ->localPosition();
    EXPECT_LT(glm::distance(at, glm::vec3(0.f, 1.f + 0.3f * static_cast<float>(i), 0.f)), 1e-4f)
        << i;
  }
  // Reviving a soldier that is already alive must leave it in the same state.
  ragdoll->ReviveZombie();
  alive();
  // An index outside the list is ignored.
  ragdoll->ChestColliderIndex = 7;
  // One index lies past the four parts and the other before them. Both calls below have to get
  // through without reaching outside the list.
  ragdoll->HeadColliderIndex = -1;
  ragdoll->ZombieDied(false);
  ragdoll->ReviveZombie();
}

TEST_F(Impacts, RespawnGlowHoldsTwoSecondsThenFades) {
  Build();
  GameObject* soldier = GameObject::Create("Soldier");
  auto* body =
      GameObject::Create("Body", soldier->transform())->AddComponent<SkinnedMeshRenderer>();
  auto skin = Material::Create("Standard");
  body->SetSharedMaterials({skin});
  auto* glow = soldier->AddComponent<ReviveShaderManager>();
  glow->GlowMaterial = Material::Create("Glow");
  RunFrames(1);
  glow->ShowGlowBorder();
  ASSERT_EQ(body->sharedMaterials().size(), 2u);
  EXPECT_FLOAT_EQ(glow->GlowMaterial->GetFloat("_FresnelPower"), 1.4f);
  // Stops just short of two seconds, while the power must still be at its full 1.4.
  RunSeconds(1.98f);
  EXPECT_FLOAT_EQ(glow->GlowMaterial->GetFloat("_FresnelPower"), 1.4f);
  int frames = 0;
  float last = 1.4f;
  // The fade is over when the glow material leaves the renderer. The limit of 100 frames keeps the
  // loop from running forever if it never does.
  while (body->sharedMaterials().size() == 2u && frames < 100) {
    RunFrames(1);
    ++frames;
    float now = glow->GlowMaterial->GetFloat("_FresnelPower");
    // The first two frames are left out because the hold may still be running. After them each
    // frame has to take 0.025 off, until the frame that removes the glow.
    if (body->sharedMaterials().size() == 2u && frames > 2) {
      EXPECT_NEAR(last - now, 0.025f, 1e-4f);
    }
    last = now;
  }
  EXPECT_GT(last, 0.f);
  // From 1.4 in steps of 0.025 there are 56 steps to zero, and the glow goes while the power is
  // still above zero but within one step of it. Hence 56 to 58 frames, counting what was left of
  // the hold.
  EXPECT_LE(last, 0.025f + 1e-4f);
  EXPECT_GE(frames, 56);
  EXPECT_LE(frames, 58);
  ASSERT_EQ(body->sharedMaterials().size(), 1u);
  // What remains must be the soldier's own skin, so that repeated respawns do not pile up
  // materials.
  EXPECT_EQ(body->sharedMaterials()[0], skin);
}

namespace {

// Droplets above a floor; splats with a mesh renderer on their first child.
class Blood : public Impacts {
 protected:
  // Adds the floor, the maker and its droplets to the Build scene. The maker's object stays
  // inactive until its settings and droplet list are complete, then one frame runs so that the
  // splat pool exists when this returns.
  void BuildBlood(int droplets, int pool) {
    Build();
    GameObject* floor = GameObject::Create("Floor");
    // The box is 1 high and centred at -0.5, so the floor's surface lies at height 0, where the
    // splats are expected.
    floor->transform()->SetPosition({0.f, -0.5f, 0.f});
    floor->AddComponent<BoxCollider>()->SetSize({100.f, 1.f, 100.f});
    GameObject* g = GameObject::Create("Blood");
    g->SetActive(false);
    maker = g->AddComponent<BloodSplatMaker>();
    maker->BloodSplatPoolSize = pool;
    maker->BloodSplatObject =
        Prefab{"Splat", [](GameObject& root) {
                 GameObject::Create("Mesh", root.transform())->AddComponent<MeshRenderer>();
               }};
    maker->BloodSplatInfoSystem.Time = 2.f;
    maker->BloodSplatInfoSystem.Tiles = {4.f, 2.f};
    maker->BloodSplatInfoSystem.MinVelocityStrength = 1.f;
    maker->BloodSplatInfoSystem.MaxVelocityStrength = 2.f;
    // The colour stays white while the alpha falls from 1 at the start of a splat's life to 0 at
    // its end.
    maker->BloodSplatInfoSystem.ColorGradient.SetKeys(
        {{Color::white(), 0.f}, {Color::white(), 1.f}}, {{1.f, 0.f}, {0.f, 1.f}});
    maker->BloodSplatInfoSystem.RenderingMaterial = Material::Create("Splat");
    for (int i = 0; i < droplets; ++i) {
      GameObject* d = GameObject::Create("Drop" + std::to_string(i), g->transform());
      d->SetLayer(9);
      // Waiting droplets are parked 50 and more above the floor, one unit apart, so they touch
      // neither the floor nor each other.
      d->transform()->SetPosition({0.f, 50.f + static_cast<float>(i), 0.f});
      auto* rb = d->AddComponent<Rigidbody>();
      rb->SetMass(0.05f);
      // Kinematic means waiting, not kinematic means in flight. Flying relies on this to count
      // droplets.
      rb->SetIsKinematic(true);
      // A droplet passes through what it meets; its own line test finds where it lands.
      auto* drop = d->AddComponent<SphereCollider>();
      drop->SetRadius(0.02f);
      drop->SetIsTrigger(true);
      d->AddComponent<IndividualRBBloodSplat>();
      maker->RBForBloodSplat.emplace_back(rb);
    }
    g->SetActive(true);
    RunFrames(1);
  }
  int Flying() const {
    int n = 0;
    for (const auto& rb : maker->RBForBloodSplat) n += rb->isKinematic() ? 0 : 1;
    return n;
  }
  int Showing() const {
    int n = 0;
    for (const auto& c : maker->_bloodSplatContainer) n += c.BloodSplatObject->activeSelf() ? 1 : 0;
    return n;
  }
  BloodSplatMaker* maker = nullptr;
};

}  // namespace

TEST_F(Blood, DropletsLandAsSplatsAndThePoolGrowsOnlyWhenFull) {
  // Four droplets against three pooled splats: the fourth landing finds the pool full and has to
  // add one.
  BuildBlood(4, 3);
  ASSERT_EQ(maker->_bloodSplatContainer.size(), 3u);
  for (const auto& c : maker->_bloodSplatContainer) {
    // A splat's tile is picked within the 4 by 2 atlas, so the column stays below 4 and the row
    // below 2.
    EXPECT_GE(c.TextureCoordinate.x, 0.f);
    EXPECT_LT(c.TextureCoordinate.x, 4.f);
    EXPECT_LT(c.TextureCoordinate.y, 2.f);
  }
  for (int i = 0; i < 4; ++i) maker->EmitBloodRb({0.f, 1.f, 0.f}, {1.f, 0.f, 0.f});
  EXPECT_EQ(Flying(), 4);
  // Every droplet in flight: a further hit emits nothing.
  maker->EmitBloodRb({0.f, 1.f, 0.f}, {1.f, 0.f, 0.f});
  EXPECT_EQ(Flying(), 4);
  ASSERT_TRUE(RunUntil([&] { return Flying() == 0; }, 3.f));
  EXPECT_EQ(Showing(), 4);
  EXPECT_EQ(maker->_bloodSplatContainer.size(), 4u);
  for (const auto& c : maker->_bloodSplatContainer)
    EXPECT_NEAR(c.BloodSplatObject->transform()->position().y, 0.f, 0.05f);
  // Halfway through its life a splat is half faded, on its own atlas tile.
  RunSeconds(0.5f);
  const auto& first = maker->_bloodSplatContainer[0];
  const MaterialPropertyBlock& block = first._childMeshRenderer->propertyBlock();
  float alpha = block.GetColor("_alpha").a;
  EXPECT_GT(alpha, 0.f);
  EXPECT_LT(alpha, 1.f);
  glm::vec4 tile = block.GetVector("_textureCoordinate");
  // A tile of the 4 by 2 atlas covers 1/4 of its width and 1/2 of its height. The third component
  // is the column divided by 4, so column 3 starts at 0.75.
  EXPECT_FLOAT_EQ(tile.x, 0.25f);
  EXPECT_FLOAT_EQ(tile.y, 0.5f);
  EXPECT_FLOAT_EQ(tile.z, first.TextureCoordinate.x / 4.f);
  EXPECT_EQ(maker->BloodSplatInfoSystem.RenderingMaterial->color(),
            maker->BloodSplatInfoSystem.BloodSplatColor);
  // With the half second before, this makes 2.5 s since the last landing, past the 2 s life of a
  // splat.
  RunSeconds(2.f);
  EXPECT_EQ(Showing(), 0);
}

TEST_F(Blood, ADropletThatNeverLandsIsFreedAfterItsFlightBound) {
  BuildBlood(1, 2);
  GameObject* floor = GameObject::Find("Floor");
  // With the floor off, the droplet's line test has nothing to find.
  floor->SetActive(false);
  maker->EmitBloodRb({0.f, 1.f, 0.f}, {1.f, 0.f, 0.f});
  EXPECT_EQ(Flying(), 1);
  // The checks at 2.9 s and 3.1 s enclose the limit on a flight.
  RunSeconds(2.9f);
  EXPECT_EQ(Flying(), 1);
  RunSeconds(0.2f);
  EXPECT_EQ(Flying(), 0);
  // Freeing a lost droplet must not leave a splat in the air.
  EXPECT_EQ(Showing(), 0);
  // The only droplet is emitted again, which shows that it really went back to the waiting ones.
  maker->EmitBloodRb({0.f, 1.f, 0.f}, {1.f, 0.f, 0.f});
  EXPECT_EQ(Flying(), 1);
}
