/*
 * Turns the gun catalogue's settings records into prefabs that build complete guns. Attach reads
 * the per-gun extras from the data file once, matches them to each template by weaponName and
 * stores a builder that carries what it needs. A builder makes the bare gun first; if presentation
 * data was given, AddPresentation then finds those children by name and hangs effects, sounds,
 * laser and model on the gun. The ammunition family from the extras also decides which skins the
 * model can wear.
 */
#include "scenes/GunTemplatesPrefab.h"

#include <map>
#include <optional>
#include <string>

#include "combat/AmmoManager.h"
#include "combat/BalisticProjectile.h"
#include "combat/DirectionalLightForGunSetter.h"
#include "combat/LaserFromGun.h"
#include "combat/LightFlickering.h"
#include "combat/MuzzleControllerNew.h"
#include "combat/MuzzzleFlash1.h"
#include "combat/MuzzzleFlash2.h"
#include "combat/NewGunsSounds.h"
#include "combat/NewGunsWeaponManager.h"
#include "combat/Weapon.h"
#include "combat/WeaponAnimationManager.h"
#include "combat/WeaponSkinApplierTorvik.h"
#include "combat/WeaponsMuzzle.h"
#include "core/Constants.h"
#include "core/EditorDataFile.h"
#include "engine/Engine.h"
#include "engine/physics/Rigidbody.h"
#include "engine/presentation/Animator.h"
#include "engine/presentation/AudioClip.h"
#include "engine/presentation/AudioSource.h"
#include "engine/presentation/Camera.h"
#include "engine/presentation/Light.h"
#include "engine/presentation/LineRenderer.h"
#include "engine/presentation/Material.h"
#include "engine/presentation/MeshRenderer.h"
#include "engine/presentation/ParticleSystem.h"
#include "scenes/GrenadePrefab.h"

namespace {
constexpr float kLaserWidth = 0.01f;

// What the scene gives each gun besides its settings record.
struct GunExtras {
  // A gun with no entry in the file keeps these defaults: the Scar family, bullet index 0 and a
  // 2.5 s reload. With presentation it therefore also gets the Scar skins.
  std::string WeaponName{Constants::ScarGun};
  int BulletIndex = 0;
  float ReloadAnimationDuration = 2.5f;
};

// The key is weaponName, the gun's own name; WeaponName with a capital is the ammunition family,
// which several guns may share. Without a guns list the map is empty and every gun falls back to
// the defaults. When two entries carry the same name, the later one wins.
std::map<std::string, GunExtras> ReadExtras() {
  std::map<std::string, GunExtras> extras;
  EditorDataFile f("guns.json");
  const nlohmann::json* list = f.Array(f.root(), "", "guns");
  if (!list) return extras;
  for (std::size_t i = 0; i < list->size(); ++i) {
    const nlohmann::json& j = (*list)[i];
    if (!j.is_object()) continue;
    // The index counts skipped entries too, so a reported path points to the real place in the
    // list.
    std::string where = "guns[" + std::to_string(i) + "]";
    std::string name = f.Text(j, where, "weaponName", "");
    if (name.empty()) continue;
    GunExtras e;
    e.WeaponName = f.Text(j, where, "WeaponName", e.WeaponName);
    if (j.contains("BulletIndex")) e.BulletIndex = f.Int(j, where, "BulletIndex", 0, 1, 11);
    e.ReloadAnimationDuration =
        f.Float(j, where, "ReloadAnimationDuration", e.ReloadAnimationDuration, 0.1f, 10.f);
    // Zero lies outside the range 1 to 11 and so can mean that no index was given. A Scar entry
    // without one keeps 0, while a pistol entry without one is reported and gets 4.
    if (e.WeaponName == Constants::Pistol && e.BulletIndex == 0) {
      f.Report(EditorDataFile::Join(where, "BulletIndex"),
               "is missing for a pistol; the pistol bullets (4) are used");
      e.BulletIndex = Constants::PistolBulletsIndex;
    }
    extras[name] = e;
  }
  return extras;
}

engine::GameObject* Child(engine::GameObject& root, const char* name) {
  return engine::GameObject::Create(name, root.transform());
}

// The system neither starts by itself nor emits over time, so particles appear only when other
// code asks for them.
engine::ParticleSystem* Puff(engine::GameObject& parent, const char* name) {
  auto* ps = Child(parent, name)->AddComponent<engine::ParticleSystem>();
  ps->main.playOnAwake = false;
  ps->main.loop = false;
  ps->main.startLifetime = 0.6f;
  ps->emission.rateOverTime = 0.f;
  return ps;
}

// Each call makes a new material, so changing one gun's skin leaves the other guns untouched.
std::shared_ptr<engine::Material> Skin(const std::string& name) {
  auto m = engine::Material::Create("Standard");
  m->name = name;
  return m;
}

// The arsenal's three skin sets, one per ammunition family: every gun of the family wears the
// family's skin.
std::optional<WeaponSkinApplierTorvik::GunType> SkinnedGun(const std::string& family) {
  using T = WeaponSkinApplierTorvik::GunType;
  if (family == Constants::ScarGun) return T::Scar;
  if (family == Constants::AR15Gun) return T::AR15;
  if (family == Constants::Sniper) return T::Sniper;
  // Pistols and any other family have no skin set; AddModel then leaves the gun in its first
  // materials.
  return std::nullopt;
}

// The gun's model and its magazine; the guns of the arsenal's families wear the player's skin
// on both.
void AddModel(engine::GameObject& root, const std::string& name, const std::string& family) {
  engine::GameObject* model = Child(root, "Model");
  auto* body = model->AddComponent<engine::MeshRenderer>();
  auto* magazine = Child(*model, "Magazine")->AddComponent<engine::MeshRenderer>();
  body->SetSharedMaterial(Skin(name + "Skin0"));
  magazine->SetSharedMaterial(Skin(name + "MagazineSkin0"));
  const std::optional<WeaponSkinApplierTorvik::GunType> type = SkinnedGun(family);
  if (!type) return;
  auto* skins = root.AddComponent<WeaponSkinApplierTorvik>();
  skins->ThisGunType = *type;
  skins->ThisGunsMeshRenderer = body;
  skins->MagazineMeshRenderer = magazine;
  // Set 0 reuses the materials the renderers already wear instead of making a second pair under
  // the same names.
  skins->Material0 = body->sharedMaterial();
  skins->Material1 = Skin(name + "Skin1");
  skins->Material2 = Skin(name + "Skin2");
  skins->MagazineMaterial0 = magazine->sharedMaterial();
  skins->MagazineMaterial1 = Skin(name + "MagazineSkin1");
  skins->MagazineMaterial2 = Skin(name + "MagazineSkin2");
}

// What the player sees and hears of a shot; every part is made once, with the gun.
void AddPresentation(engine::GameObject& root, const Ostrel::WeaponSettingSO& settings,
                     const std::string& family, const PresentationData& look) {
  // Call this after Arms, ShellPoint and Muzzle are in place and Arms has its animator: they are
  // looked up by name and used at once.
  engine::Transform* at = root.transform();
  auto* model = root.AddComponent<NewGunsWeaponManager>();
  model->ThisGunsAnimator = at->Find("Arms")->gameObject()->GetComponent<engine::Animator>();
  model->ShellEjectVelocity = look.ShellEjectVelocity;
  model->ThisGunsShellEject = Puff(*at->Find("ShellPoint")->gameObject(), "ShellEject");
  model->SmokeParticle = Puff(root, "GunSmoke");
  root.AddComponent<engine::AudioSource>()->playOnAwake = false;
  root.AddComponent<NewGunsSounds>()->ShootClip =
      engine::AudioClip::Create(settings.weaponName + "Shot", 0.3f);

  engine::GameObject* muzzle = at->Find("Muzzle")->gameObject();
  root.AddComponent<WeaponsMuzzle>()->ThisWeaponsMuzzle = muzzle;
  auto* flash = muzzle->AddComponent<MuzzleControllerNew>();
  engine::GameObject* one = Child(*muzzle, "MuzzleFlash1");
  one->AddComponent<MuzzzleFlash1>()->muzzleflash = one->AddComponent<engine::MeshRenderer>();
  engine::GameObject* two = Child(*muzzle, "MuzzleFlash2");
  two->AddComponent<MuzzzleFlash2>()->muzzleflash = two->AddComponent<engine::MeshRenderer>();
  flash->MuzzleFlash1 = one;
  flash->MuzzleFlash2 = two;
  flash->heatDistortion = Child(*muzzle, "HeatDistortion");
  flash->Smoke = Puff(*muzzle, "MuzzleSmoke");
  engine::GameObject* light = Child(*muzzle, "MuzzleLight");
  auto* flicker = light->AddComponent<LightFlickering>();
  flicker->MuzzleFlashLight = light->AddComponent<engine::Light>();
  flicker->minWaitTime = look.MuzzleLightMinWait;
  flicker->maxWaitTime = look.MuzzleLightMaxWait;
  // Hidden last, once its parts are hung on it. Flash, smoke and light go dark together, and
  // switching on this one object brings them back.
  muzzle->SetActive(false);

  engine::GameObject* gunLight = Child(root, "GunLight");
  gunLight->AddComponent<engine::Light>()->type = engine::LightType::Directional;
  gunLight->AddComponent<DirectionalLightForGunSetter>();

  engine::GameObject* laserObject = Child(root, "Laser");
  auto* line = laserObject->AddComponent<engine::LineRenderer>();
  line->SetPositionCount(2);
  line->startWidth = kLaserWidth;
  line->SetEnabled(false);
  // An inactive muzzle still has its transform, so the beam can start there while the flash is
  // hidden.
  laserObject->AddComponent<LaserFromGun>()->laserOrigin = muzzle->transform();

  AddModel(root, settings.weaponName, family);
}
}  // namespace

engine::Prefab GunTemplatesPrefab::UserBullet() {
  return {"UserBullet", [](engine::GameObject& root) {
            root.SetLayer(Constants::IgnoreRaycastLayer);
            auto* body = root.AddComponent<engine::Rigidbody>();
            body->SetMass(0.02f);
            body->SetUseGravity(false);
            root.AddComponent<Ostrel::BalisticProjectile>();
          }};
}

void GunTemplatesPrefab::Attach(std::vector<GunTemplate>& guns, const PlayerRigData& rig,
                                const PresentationData* look) {
  // Copied into shared ownership because the builders outlive this call and perhaps the caller's
  // object; all guns share the one copy. Null means guns without presentation.
  std::shared_ptr<const PresentationData> shown =
      look ? std::make_shared<const PresentationData>(*look) : nullptr;
  std::map<std::string, GunExtras> extras = ReadExtras();
  for (GunTemplate& gun : guns) {
    std::shared_ptr<Ostrel::WeaponSettingSO> settings = gun.weaponSetting;
    if (!settings) continue;
    // This writes into the shared settings record, so everyone holding that record sees the
    // bullet. A projectile already set stays.
    if (!settings->projectile) settings->projectile = UserBullet();
    GunExtras e = extras.count(settings->weaponName) ? extras[settings->weaponName] : GunExtras{};
    // Settings are captured by pointer, so every gun built from this template reads the same
    // record, while the extras and the rig are copies frozen at this moment.
    gun.prefab = {settings->weaponName, [settings, e, rig, shown](engine::GameObject& root) {
                    // Switched off before anything is added, so the gun is not live while half
                    // wired; whoever builds it must activate it.
                    root.SetActive(false);
                    engine::GameObject* arms = Child(root, "Arms");
                    // This also creates the animator that AddPresentation fetches from Arms, so it
                    // has to come before that call. Passing false keeps a shot from throwing a
                    // grenade.
                    GrenadePrefab::EquipArms(*arms, rig, false);
                    // Beside the animator it drives, as the grenade button's throw needs.
                    arms->AddComponent<Zelkora::FPS::Weapons::WeaponAnimationManager>();
                    engine::GameObject* view = Child(root, "GunCamera");
                    view->AddComponent<engine::Camera>()->SetEnabled(false);
                    engine::GameObject* muzzle = Child(root, "Muzzle");
                    engine::GameObject* shell = Child(root, "ShellPoint");
                    engine::GameObject* bullet = Child(root, "BulletPoint");
                    auto* weapon = root.AddComponent<Ostrel::Weapon>();
                    weapon->weaponSetting = settings;
                    weapon->ReloadAnimationDuration = e.ReloadAnimationDuration;
                    weapon->muzzleFlashTransform = muzzle;
                    weapon->shellTransform = shell;
                    weapon->bulletTransform = bullet;
                    auto* ammo = root.AddComponent<AmmoManager>();
                    ammo->WeaponName = e.WeaponName;
                    ammo->BulletIndex = e.BulletIndex;
                    if (shown) AddPresentation(root, *settings, e.WeaponName, *shown);
                  }};
  }
}
