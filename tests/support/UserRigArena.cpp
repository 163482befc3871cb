/*
 * Puts together a playable one-soldier match for tests and gives them handles to look into it.
 * SetUp fixes the mode, map, sensitivity and chosen guns in statics and prefs. Build then creates
 * the scene, reading those settings as its components need them, and fills the pointers that the
 * query methods use. A test therefore adjusts settings or extraScene first, calls Build, usually
 * lets Settle run the clock, and only then asks about the weapon, controls or position.
 */
#include "support/UserRigArena.h"

#include "combat/AmmoManager.h"
#include "combat/AutoShootManager.h"
#include "combat/FPSController.h"
#include "combat/JoyStickTouchManager.h"
#include "combat/JoystickController.h"
#include "combat/MonsterController.h"
#include "combat/PlayerBoyController.h"
#include "combat/PlayerDeadManager.h"
#include "combat/PlayersHealthManager.h"
#include "combat/PointerImageManager.h"
#include "combat/Weapon.h"
#include "combat/WeaponSwitch.h"
#include "core/AudioManager.h"
#include "core/Constants.h"
#include "core/FetchingAndUpdatingGamestoreMainMenu.h"
#include "core/NewGunsUnlockDetails.h"
#include "core/RemoteValueFetch.h"
#include "engine/physics/BoxCollider.h"
#include "engine/presentation/Camera.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/RectTransform.h"
#include "frontend/SettingsMainMenu.h"
#include "match/GameManager.h"
#include "match/GameModeManager.h"
#include "match/MapPartsManager.h"
#include "match/UIManagerGameplay.h"
#include "match/VoiceOverManager.h"
#include "scenes/GrenadePrefab.h"
#include "scenes/GunTemplatesPrefab.h"
#include "scenes/TouchControlsPrefab.h"
#include "scenes/UserRigPrefab.h"

namespace testing_support {

void UserRigArena::SetUp() {
  // The base fixture goes first, so the values below are written on top of whatever it prepares.
  EngineFixture::SetUp();
  GameModeManager::GameMode = std::string(Constants::GameMode4vs4);
  MapPartsManager::CurrentMap = std::string(Constants::WinterMap);
  SettingsMainMenu::SENSITIVITY = 50;
  // The first gun of each kind: Pistol, Scar, Sniper.
  engine::Prefs::SetInt(NewGunsUnlockDetails::CurrentPistolPrefs, 0);
  engine::Prefs::SetInt(NewGunsUnlockDetails::CurrentRiflePrefs, 1);
  engine::Prefs::SetInt(NewGunsUnlockDetails::CurrentSniperPrefs, 3);
}

engine::GameObject* UserRigArena::Box(const std::string& name, const glm::vec3& center,
                                      const glm::vec3& size, const std::string& tag) {
  engine::GameObject* g = engine::GameObject::Create(name);
  g->SetTag(tag);
  g->transform()->SetPosition(center);
  // The size goes to the collider and the transform's scale is left alone, so size is given in
  // full edge lengths, not half extents.
  g->AddComponent<engine::BoxCollider>()->SetSize(size);
  return g;
}

void UserRigArena::Build(const std::function<void(GunCatalogueData&)>& tweak, bool withGuns) {
  // Loaded before the scene because the grenade, gun templates, rig and controls are all made from
  // this one copy.
  rigData = PlayerRigData::Load();
  LoadScene("rig", [&](engine::Scene&) {
    // At this point the match objects do not exist yet, so on a first Build the hook still sees
    // game, hud and rig as null.
    if (extraScene) extraScene();
    // Centred at -0.5 with a height of 1, the slab has its top face at y = 0 and reaches 40 units
    // from the origin along x and z.
    Box("Ground", {0.f, -0.5f, 0.f}, {80.f, 1.f, 80.f});
    engine::GameObject* root = engine::GameObject::Create("Match");
    root->AddComponent<GameModeManager>();
    game = root->AddComponent<GameManager>();
    game->GrenadePrefab = GrenadePrefab::Make(rigData);
    hud = root->AddComponent<UIManagerGameplay>();
    root->AddComponent<PointerImageManager>();
    root->AddComponent<AutoShootManager>();
    root->AddComponent<AudioManager>();
    root->AddComponent<VoiceOverManager>();
    root->AddComponent<PlayersHealthManager>();
    auto* dead = root->AddComponent<PlayerDeadManager>();
    store = root->AddComponent<FetchingAndUpdatingGamestoreMainMenu>();
    if (withGuns) {
      GunCatalogueData data = GunCatalogueData::Load();
      // The edit comes before both Attach and Apply, so the templates and the catalogue are built
      // from the same changed data.
      if (tweak) tweak(data);
      GunTemplatesPrefab::Attach(data.guns, rigData);
      auto* catalogue = root->AddComponent<NewGunsUnlockDetails>();
      data.Apply(*catalogue);
    }
    rig = engine::Instantiate(UserRigPrefab::Make(rigData), {0.f, 1.f, 0.f});
    controls = engine::Instantiate(TouchControlsPrefab::Make(rigData));
    // Wiring takes the two instances, not the prefabs, so both must have been instantiated by now.
    UserRigPrefab::WireControls(*rig, *controls);
    soldier = rig->GetComponent<MonsterController>();
    hud->Player = soldier;
    game->AllPlayersList.emplace_back(soldier);
    body = rig->GetComponent<Ostrel::FPSController>();
    facade = rig->GetComponent<PlayerBoyController>();
    loadout = rig->GetComponent<WeaponSwitch>();
    // Taken by position, so the holder has to stay the first child of the rig prefab.
    holder = rig->transform()->GetChild(0);
    for (engine::Transform* t : controls->GetComponentsInChildren<engine::Transform>(true))
      if (t->gameObject()->name() == "GrenadeThrowButton") dead->GrenadeButton = t->gameObject();
    touch = controls->GetComponentInChildren<JoyStickTouchManager>(true);
    stick = controls->GetComponentInChildren<JoystickController>(true);
  });
  // Set after LoadScene because game is assigned inside the scene builder.
  game->GamePlayStarted = true;
  // The match holds a loaded ledger, as the pre-match screen leaves it; an unloaded one saves
  // nothing.
  RemoteValueFetch::FetchDataFromRemote();
}

void UserRigArena::Settle() {
  RunSeconds(1.6f);
}

Ostrel::Weapon* UserRigArena::InHand() const {
  // Null before Build or with no current weapon object, so callers should check the result.
  engine::GameObject* gun = loadout ? loadout->GetCurrentWeaponObject() : nullptr;
  return gun ? gun->GetComponent<Ostrel::Weapon>() : nullptr;
}

AmmoManager* UserRigArena::AmmoInHand() const {
  engine::GameObject* gun = loadout ? loadout->GetCurrentWeaponObject() : nullptr;
  return gun ? gun->GetComponent<AmmoManager>() : nullptr;
}

// Gives the midpoint of two opposite corners of the first control with that name: corners (100,
// 40) and (180, 120) give (140, 80). An unknown name gives (-1, -1), which a test can tell from a
// real hit.
glm::vec2 UserRigArena::CentreOf(const std::string& controlName) const {
  for (engine::Transform* t : controls->GetComponentsInChildren<engine::Transform>(true))
    if (t->gameObject()->name() == controlName) {
      auto corners = t->GetComponent<engine::RectTransform>()->GetWorldCorners();
      return {(corners[0].x + corners[2].x) / 2.f, (corners[0].y + corners[2].y) / 2.f};
    }
  return glm::vec2(-1.f);
}

glm::vec3 UserRigArena::BodyPosition() const {
  // Reads the rig's root transform, so it is valid only once Build has set rig.
  return rig->transform()->position();
}

}  // namespace testing_support
