/*
 * Each frame Update casts a ray along the camera's view and records the result in _hit, IsSnapping
 * and the crosshair colour. On a snap zone, with ToShoot and AutoShootMode both on, a second ray
 * decides whether the player fires. CheckSnapBeforeShoot later uses the recorded hit to turn the
 * camera holder toward the zone. Start sets the mode from the level, and a coroutine supplies the
 * camera, without which Update does nothing. ToSnap is kept apart from IsSnapping: the mode,
 * reloads and screen movement set it.
 */
#include "combat/AutoShootManager.h"

#include "combat/JoyStickTouchManager.h"
#include "combat/PlayerBoyController.h"
#include "combat/Weapon.h"
#include "combat/WeaponSwitch.h"
#include "core/Constants.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/ProcessStatics.h"
#include "engine/core/Runtime.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/presentation/AudioSource.h"
#include "engine/presentation/Camera.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"
#include "frontend/SettingsMainMenu.h"
#include "match/GameManager.h"
#include "match/GameModeManager.h"
#include "match/LevelDesigner.h"

engine::Ref<AutoShootManager> AutoShootManager::Instance;
bool AutoShootManager::AutoShootMode = false;
bool AutoShootManager::ToShoot = false;
bool AutoShootManager::IsSnapping = false;

namespace {
// Clearing Instance along with the flags makes the next GetInstance search for the object again.
const bool registered = engine::ProcessStatics::Register([] {
  AutoShootManager::Instance = nullptr;
  AutoShootManager::AutoShootMode = false;
  AutoShootManager::ToShoot = false;
  AutoShootManager::IsSnapping = false;
});

constexpr std::string_view kAutoShootKey = "isAutoSHootEnabled";
constexpr std::string_view kFriendlyFireKey = "friendlyFireForPlayerPrefs";
constexpr std::string_view kGrenade = "Grenade";
constexpr glm::vec4 kSnapColor{1.f, 0.f, 0.f, 1.f};

constexpr std::uint32_t Without(std::initializer_list<int> layers) {
  std::uint32_t mask = engine::Physics::AllLayers;
  // Layer 2, for example, clears the bit worth 4. Numbers outside 0 to 31 are skipped, because
  // shifting a 32-bit value that far is undefined.
  for (int l : layers)
    if (l >= 0 && l < 32) mask &= ~(1u << l);
  return mask;
}

bool IsSnapZone(const std::string& tag) {
  return tag == Constants::OpponentsBodyForSnap || tag == Constants::OpponentsHeadForSnap;
}

void Show(engine::Image* image, bool on) {
  if (image) image->gameObject()->SetActive(on);
}

}  // namespace

AutoShootManager* AutoShootManager::GetInstance() {
  // Searched for when first asked, then kept; the result is null when no such object exists.
  if (!Instance) Instance = engine::FindObjectOfType<AutoShootManager>();
  return Instance.get();
}

const engine::MethodTable* AutoShootManager::Methods() const {
  // Built once and shared by all instances. The string is a key of its own, so renaming the method
  // does not change it.
  static const engine::MethodTable table =
      engine::MethodTable().Add("PlayerFallsAftreDead", &AutoShootManager::PlayerFallsAftreDead);
  return &table;
}

void AutoShootManager::Start() {
  _friendlyFireMode = engine::Prefs::GetInt(kFriendlyFireKey, 0) == 1;
  AutoShootMode = engine::Prefs::GetInt(kAutoShootKey, 1) == 1;
  _fenceNetLayerForSniperOnly = kFenceNetLayer;
  bool campaign = GameModeManager::GameMode == Constants::GameModeCampaign;
  bool sniperLevel = campaign && LevelDesigner::CurrentLevelType == "SniperMode";
  bool safeguardLevel = campaign && LevelDesigner::CurrentLevelType == "safeguardMode";
  // The level decides the mode; the stored choice is only read.
  if (sniperLevel || safeguardLevel) {
    AutoShootMode = false;
    ShowModeFrames(false);
    ToSnap = false;
    // Set without notifying, so that the toggle's listeners do not take the level's choice for a
    // press by the user.
    if (AutoShootToogle) AutoShootToogle->SetIsOnWithoutNotify(false);
    if (sniperLevel) {
      _sniperLevelMode = true;
      _sniperMode = true;
      _fenceNetLayerForSniperOnly = kSniperFenceNetLayer;
      StartCoroutine(AssignSniperWeapon());
    }
  } else {
    AutoShootMode = true;
    SetAutoShootMode(true);
  }
  // A sniper level stops Update at its first line. A safeguard level keeps the crosshair and
  // IsSnapping working, though auto-shoot is off there.
  SnapppingGameMode = !sniperLevel;
  if (auto* touch = JoyStickTouchManager::GetInstance()) CameraHolder = touch->CameraHolder;
  if (Cursor) cursorDefaultColor = Cursor->color;
  StartCoroutine(AssignMainCamera());
}

engine::Coroutine AutoShootManager::AssignMainCamera() {
  while (!engine::Camera::main()) co_await engine::NextFrame{};
  // Until this is set, Update and both aiming methods return early.
  MainCameraTransform = engine::Camera::main()->transform();
  _runUpdate = true;
}

engine::Coroutine AutoShootManager::AssignSniperWeapon() {
  // Asks for the instance anew on each call, since neither the switcher nor a gun need exist yet
  // when the level starts.
  auto gunInHand = [] {
    WeaponSwitch* weapons = WeaponSwitch::GetInstance();
    return weapons && weapons->GetCurrentWeaponObject();
  };
  while (!gunInHand()) co_await engine::NextFrame{};
  co_await engine::WaitForSeconds{kSniperGunDelay};
  // Looked up again because the gun in hand may have changed during the delay.
  if (WeaponSwitch* weapons = WeaponSwitch::GetInstance())
    if (engine::GameObject* gun = weapons->GetCurrentWeaponObject())
      _sniperWeapon = gun->GetComponentInChildren<Ostrel::Weapon>(true);
}

void AutoShootManager::ShowModeFrames(bool autoshoot) {
  Show(AutoShootBorder.get(), autoshoot);
  Show(ManualShootBorder.get(), !autoshoot);
}

// Sets the borders, the toggle and ToSnap but not AutoShootMode, so callers assign that
// themselves, as Start and AutoShootButtonPressed do.
void AutoShootManager::SetAutoShootMode(bool autoshoot) {
  if (autoshoot) {
    ShowModeFrames(true);
    SettingsMainMenu::AUTO_FIRE = true;
    ToSnap = true;
  } else {
    Show(ManualShootBorder.get(), true);
    ToSnap = false;
  }
  if (AutoShootToogle) AutoShootToogle->SetIsOnWithoutNotify(autoshoot);
}

void AutoShootManager::AutoShootButtonPressed(bool autoshoot) {
  AutoShootMode = autoshoot;
  engine::Prefs::SetInt(kAutoShootKey, autoshoot ? 1 : 0);
  SetAutoShootMode(autoshoot);
}

void AutoShootManager::Update() {
  if (!SnapppingGameMode || !MainCameraTransform) return;
  const engine::Transform* view = MainCameraTransform.get();
  engine::RaycastHit hit;
  // The snap layer is not masked out here, so the ray can stop on a zone. When it meets nothing,
  // the last hit, IsSnapping and the colour stay as they were.
  if (!engine::Physics::Raycast(view->position(), view->forward(), hit, engine::Physics::kInfinity,
                                Without({Constants::IgnoreRaycastLayer, Constants::PlayerLayer,
                                         _fenceNetLayerForSniperOnly})))
    return;
  GameManager* game = GameManager::GetInstance();
  if (game && game->_currentWeapon == kGrenade) return;
  // Stored for whatever was hit, zone or not, so _hit means a snap target only while IsSnapping is
  // true.
  _hit = hit;
  if (IsSnapZone(hit.tag())) {
    if (Cursor) Cursor->color = kSnapColor;
    IsSnapping = true;
    if (ToShoot && AutoShootMode) TestEnemyRaycastAndShoot(hit.transform());
  } else {
    if (Cursor) Cursor->color = cursorDefaultColor;
    IsSnapping = false;
  }
}

bool AutoShootManager::TestEnemyRaycastAndShoot(engine::Transform* t) {
  if (!t || !MainCameraTransform) return false;
  glm::vec3 from = MainCameraTransform->position();
  engine::RaycastHit hit;
  // Leaves out the snap layer, so the ray passes through the enlarged zone to what lies behind it.
  // The difference of the two points gives only the direction; the length is unlimited.
  if (!engine::Physics::Raycast(
          from, t->position() - from, hit, engine::Physics::kInfinity,
          Without({Constants::IgnoreRaycastLayer, Constants::PlayerLayer, Constants::SnapLayer})))
    return false;
  // The first thing met must be the opponent's own head or body, so a wall in between prevents the
  // shot. These tags differ from the two that mark snap zones.
  if (hit.tag() != Constants::OpponentsHead && hit.tag() != Constants::OpponentsTag) return false;
  if (auto* body = PlayerBoyController::GetInstance()) body->Shoot(false);
  return true;
}

engine::Collider* AutoShootManager::LiveSnapZone() const {
  // The hit may date from an earlier frame, and its collider may have been destroyed or switched
  // off since.
  engine::Collider* zone = _hit.collider.get();
  if (!zone || !zone->enabled() || !zone->gameObject()->activeInHierarchy()) return nullptr;
  return zone;
}

void AutoShootManager::CheckSnapBeforeShoot() {
  // The lean is reset even when the zone proves to be gone, as that check comes after it.
  if (!IsSnapping) return;
  if (LeanControllerTransform)
    LeanControllerTransform->SetLocalRotation(glm::quat(1.f, 0.f, 0.f, 0.f));
  engine::Collider* zone = LiveSnapZone();
  if (!zone || !MainCameraTransform || !CameraHolder) return;
  glm::vec3 from = MainCameraTransform->position();
  glm::vec3 to = zone->transform()->position();
  // Equal points give a zero vector, which has no direction to look along.
  if (to == from) return;
  // The holder turns as if it stood at the camera, so the camera's own line meets the zone.
  CameraHolder->SetRotation(engine::Quaternion::LookRotation(to - from, {0.f, 1.f, 0.f}));
}

void AutoShootManager::Reloading(float t) {
  StartCoroutine(ReloadingRoutine(t));
}

engine::Coroutine AutoShootManager::ReloadingRoutine(float t) {
  // The earlier value is put back rather than true, so a reload in manual mode does not turn
  // snapping on.
  bool before = ToSnap;
  ToSnap = false;
  co_await engine::WaitForSeconds{t};
  ToSnap = before;
}

void AutoShootManager::ScreenMoveStarted() {
  if (IsSnapping) {
    IsSnapping = false;
    ToSnap = false;
    // Stops the earlier timer so that it cannot end the new pause too soon: after moves at 0 s and
    // 0.3 s, both on a zone, ToSnap returns at 0.8 s and not at 0.5 s.
    StopCoroutine(_screenMoveStartCoroutine);
    _screenMoveStartCoroutine = StartCoroutine(SetToSnapTrue());
  } else {
    ToSnap = true;
  }
}

engine::Coroutine AutoShootManager::SetToSnapTrue() {
  co_await engine::WaitForSeconds{kSnapRestoreDelay};
  ToSnap = true;
}

void AutoShootManager::PlayerFallsAftreDead() {
  if (auto* audio = GetComponent<engine::AudioSource>()) audio->Play();
}
