#include "scenes/GunTemplatesPrefab.h"

#include <map>
#include <string>

#include "combat/AmmoManager.h"
#include "combat/BalisticProjectile.h"
#include "combat/Weapon.h"
#include "combat/WeaponAnimationManager.h"
#include "core/Constants.h"
#include "core/EditorDataFile.h"
#include "engine/Engine.h"
#include "engine/physics/Rigidbody.h"
#include "engine/presentation/Animator.h"
#include "engine/presentation/Camera.h"
#include "scenes/GrenadePrefab.h"

namespace {
// What the scene gives each gun besides its settings record.
struct GunExtras {
  std::string WeaponName{Constants::ScarGun};
  int BulletIndex = 0;
  float ReloadAnimationDuration = 2.5f;
};

std::map<std::string, GunExtras> ReadExtras() {
  std::map<std::string, GunExtras> extras;
  EditorDataFile f("guns.json");
  const nlohmann::json* list = f.Array(f.root(), "", "guns");
  if (!list) return extras;
  for (std::size_t i = 0; i < list->size(); ++i) {
    const nlohmann::json& j = (*list)[i];
    if (!j.is_object()) continue;
    std::string where = "guns[" + std::to_string(i) + "]";
    std::string name = f.Text(j, where, "weaponName", "");
    if (name.empty()) continue;
    GunExtras e;
    e.WeaponName = f.Text(j, where, "WeaponName", e.WeaponName);
    if (j.contains("BulletIndex")) e.BulletIndex = f.Int(j, where, "BulletIndex", 0, 1, 11);
    e.ReloadAnimationDuration =
        f.Float(j, where, "ReloadAnimationDuration", e.ReloadAnimationDuration, 0.1f, 10.f);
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

void GunTemplatesPrefab::Attach(std::vector<GunTemplate>& guns, const PlayerRigData& rig) {
  std::map<std::string, GunExtras> extras = ReadExtras();
  for (GunTemplate& gun : guns) {
    std::shared_ptr<Ostrel::WeaponSettingSO> settings = gun.weaponSetting;
    if (!settings) continue;
    if (!settings->projectile) settings->projectile = UserBullet();
    GunExtras e = extras.count(settings->weaponName) ? extras[settings->weaponName] : GunExtras{};
    gun.prefab = {settings->weaponName, [settings, e, rig](engine::GameObject& root) {
                    root.SetActive(false);
                    engine::GameObject* arms = Child(root, "Arms");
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
                  }};
  }
}
