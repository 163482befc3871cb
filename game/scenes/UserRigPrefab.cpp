/*
 * Builds the user's soldier and connects it to the touch controls. Make returns a prefab whose
 * builder creates the object tree, adds the components and links them through their fields.
 * WireControls then takes a finished rig and a finished control canvas, looks parts up by name,
 * and passes them to the rig, the HUD and the game manager. Object names are therefore the
 * contract between the two steps: renaming an object on one side leaves the other with a null.
 * Parts that are not found are stored as null or skipped, not treated as errors.
 */
#include "scenes/UserRigPrefab.h"

#include <memory>

#include "combat/AmmoManager.h"
#include "combat/CapsulesCenterToCameraCenterSetter.h"
#include "combat/ControlButtonsStateRecorder.h"
#include "combat/FPSController.h"
#include "combat/FootstepSound.h"
#include "combat/GetCollisionTag.h"
#include "combat/GrenadeThrower.h"
#include "combat/GrenadeTrajectoryDrawer.h"
#include "combat/JoyStickTouchManager.h"
#include "combat/JoystickPositioner.h"
#include "combat/LeanControllerAnimatorController.h"
#include "combat/MonsterController.h"
#include "combat/PlayerBoyController.h"
#include "combat/Recoil.h"
#include "combat/Sway.h"
#include "combat/Weapon.h"
#include "combat/WeaponAnimationManager.h"
#include "combat/WeaponButtonSelectionVisual.h"
#include "combat/WeaponManager.h"
#include "combat/WeaponSwitch.h"
#include "core/Constants.h"
#include "engine/Engine.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/presentation/Animator.h"
#include "engine/presentation/AnimatorController.h"
#include "engine/presentation/AudioSource.h"
#include "engine/presentation/Camera.h"
#include "engine/presentation/LineRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "match/GameManager.h"
#include "match/UIManagerGameplay.h"
#include "scenes/GrenadePrefab.h"

namespace {
// Measured from the root's origin, not from the ground: a capsule 2 high centred there reaches
// from -1 to 1, so the eyes lie 0.4 below its top.
constexpr glm::vec3 kEyeHeight{0.f, 0.6f, 0.f};
// By the same measure the rays start 0.3 above the capsule's bottom.
constexpr glm::vec3 kRayOrigin{0.f, -0.7f, 0.f};
constexpr float kBodyMass = 70.f;
constexpr float kLeanMove = 0.6f;
constexpr float kLineWidth = 0.05f;

// Makes a new settings object for every rig, so changing one rig's weight leaves the others alone.
// Only the weight comes from the authored data.
std::shared_ptr<Ostrel::WeaponSettingSO> GrenadeHandsSettings(float weight) {
  auto s = std::make_shared<Ostrel::WeaponSettingSO>();
  s->weaponName = "GrenadeHands";
  s->weaponType = Ostrel::WeaponType::Grenade;
  s->WeaponsWeight = weight;
  return s;
}

// Assembles the hands as a weapon like the guns, with settings, ammo and animation components, but
// switched off from the start so that they are down until selected.
void BuildGrenadeHands(engine::GameObject& hands, const PlayerRigData& data) {
  hands.SetActive(false);
  engine::GameObject* arms = engine::GameObject::Create("Arms", hands.transform());
  GrenadePrefab::EquipArms(*arms, data, true);
  engine::GameObject* inHand = engine::GameObject::Create("GrenadeInHand", hands.transform());
  auto* weapon = hands.AddComponent<Ostrel::Weapon>();
  weapon->weaponSetting = GrenadeHandsSettings(data.GrenadeHandsWeight);
  auto* ammo = hands.AddComponent<AmmoManager>();
  ammo->WeaponName = std::string(Constants::Granade);
  ammo->IsKnifeOrGranade = true;
  // The ammo manager gets the grenade held in the hand, which is a separate object from the one
  // the trajectory line uses as a template.
  ammo->GrenadeObjectInHand = inHand;
  hands.AddComponent<Zelkora::FPS::Weapons::WeaponAnimationManager>()->_isGrenade = true;
}

// The arc of a throw from the hands, shown while they are up; its grenade is an asleep copy,
// read for the mass and the layer.
void BuildTrajectoryLine(engine::GameObject& root, engine::GameObject& hands,
                         const PlayerRigData& data) {
  // Hangs under the root, not under the hands, so it is switched on and off by itself.
  // WireControls finds it by this name.
  engine::GameObject* line = engine::GameObject::Create("GrenadeTrajectoryLine", root.transform());
  line->SetActive(false);
  line->AddComponent<engine::LineRenderer>()->startWidth = kLineWidth;
  engine::GameObject* grenade = engine::GameObject::Create("GrenadeTemplate", line->transform());
  // Switched off before build runs, so the grenade's components are added to an object that is
  // already inactive.
  grenade->SetActive(false);
  GrenadePrefab::Make(data).build(*grenade);
  auto* drawer = line->AddComponent<GrenadeTrajectoryDrawer>();
  drawer->GrenadeRigidbody = grenade->GetComponent<engine::Rigidbody>();
  // The true argument includes inactive objects. The hands have been switched off by now, so a
  // search without it would miss the thrower.
  auto* thrower = hands.GetComponentInChildren<GrenadeThrower>(true);
  drawer->GrenadeThrowerScript = thrower;
  // With no thrower the release position keeps its default.
  if (thrower) drawer->ReleasePosition = thrower->GrenadeThrowStartPoint;
}

// Returns the first match in search order, inactive objects included, or null. A name must be
// unique to be looked up reliably: the rig has two objects called "Arms", so that name could not
// tell them apart. It walks the whole tree on each call, which suits setup better than per-frame
// use.
engine::GameObject* Named(engine::GameObject& root, std::string_view name) {
  for (engine::Transform* t : root.GetComponentsInChildren<engine::Transform>(true))
    if (t->gameObject()->name() == name) return t->gameObject();
  return nullptr;
}

// Gives null both when no object has the name and when the object lacks the component, so callers
// need just one check.
template <class T>
T* Part(engine::GameObject& root, std::string_view name) {
  engine::GameObject* g = Named(root, name);
  return g ? g->GetComponent<T>() : nullptr;
}
// The lean's states: standing, sitting to reload and standing after it.
std::shared_ptr<engine::AnimatorController> LeanController() {
  auto controller = std::make_shared<engine::AnimatorController>();
  controller->AddState("Stand", 1.f, true);
  for (const char* move : {"SitForReload", "StandAfterReload"}) {
    engine::AnimatorState& state = controller->AddState(move, kLeanMove);
    // Time 0 places the event at the start of the move. The method is named as text, so renaming
    // it means changing this string as well.
    state.events.push_back({0.f, "PlaySitAndStandSound", {}});
  }
  return controller;
}

}  // namespace

// The builder keeps its own copy of the data, so the prefab can be built after the caller's data
// is gone. Inside, the view tree comes first, because the components added to the root afterwards
// store pointers into it.
engine::Prefab UserRigPrefab::Make(const PlayerRigData& data) {
  return {
      "Player", [data](engine::GameObject& root) {
        root.SetTag(std::string(Constants::PlayersTag));
        root.SetLayer(Constants::PlayerLayer);
        auto* body = root.AddComponent<engine::Rigidbody>();
        body->SetMass(kBodyMass);
        // Keeps collisions from tipping the capsule over; turning is left to code.
        body->SetConstraints(engine::kFreezeRotation);
        auto* capsule = root.AddComponent<engine::CapsuleCollider>();
        capsule->SetHeight(kCapsuleHeight);
        capsule->SetRadius(kCapsuleRadius);
        root.AddComponent<engine::AudioSource>();
        root.AddComponent<Ostrel::GetCollisionTag>();

        engine::GameObject* holder = engine::GameObject::Create("CameraHolder", root.transform());
        holder->transform()->SetLocalPosition(kEyeHeight);
        engine::GameObject* view = engine::GameObject::Create("Main Camera", holder->transform());
        view->SetTag("MainCamera");
        auto* cam = view->AddComponent<engine::Camera>();
        engine::GameObject* arms = engine::GameObject::Create("Arms", view->transform());
        // This animator belongs to the arms under the camera and is the one given to WeaponSwitch
        // below, not anything on the arms inside the grenade hands.
        auto* armsAnimator = arms->AddComponent<engine::Animator>();
        arms->AddComponent<Ostrel::WeaponManager>();
        arms->AddComponent<Ostrel::Sway>();
        arms->AddComponent<engine::AudioSource>();
        auto* steps = arms->AddComponent<Ostrel::FootstepSound>();
        steps->concreteSteps = data.concreteSteps;
        steps->RainSteps = data.RainSteps;
        steps->SnowSteps = data.SnowSteps;
        engine::GameObject* guns = engine::GameObject::Create("GunsParent", arms->transform());
        // The gun holder takes each shot's kick and eases back; the bullets leave the camera.
        guns->AddComponent<Recoil>();
        engine::GameObject* hands = engine::GameObject::Create("GrenadeHands", guns->transform());
        // The order matters: the trajectory line searches these hands for their thrower, so they
        // must be complete first.
        BuildGrenadeHands(*hands, data);
        BuildTrajectoryLine(root, *hands, data);
        engine::GameObject* rays = engine::GameObject::Create("RayOrigin", root.transform());
        rays->transform()->SetLocalPosition(kRayOrigin);

        auto* soldier = root.AddComponent<MonsterController>();
        soldier->IsUserPlayer = true;
        // The body the bots aim at and see in their line of fire.
        soldier->BodyCollider = capsule;
        soldier->Team = std::string(Constants::PlayersTeam);
        soldier->PlayersName = "You";
        auto* walk = root.AddComponent<Ostrel::FPSController>();
        // Gets the holder, not the camera below it. WireControls gives the touch manager the same
        // transform, and the lean's animator sits on it too.
        walk->camHolder = holder->transform();
        walk->PlayersWalkingRaycastInitPosition = rays->transform();
        walk->ObstacleMask = data.ObstacleMask();
        walk->SlideMask = data.SlideMask();
        auto* facade = root.AddComponent<PlayerBoyController>();
        facade->MainCamera = cam;
        // The lean lowers the view behind cover to reload and raises it again (the safeguard's
        // sit button); each move sounds once as it starts.
        auto* lean = holder->AddComponent<LeanControllerAnimatorController>();
        lean->SitAndStandSound = data.SitAndStandSound;
        holder->AddComponent<engine::AudioSource>();
        auto* leanAnimator = holder->AddComponent<engine::Animator>();
        // The controller is built in code for each rig, so no two rigs share its states.
        leanAnimator->SetController(LeanController());
        facade->LeanControllerAnimator = leanAnimator;
        facade->CustomGravityForPlayer = data.CustomGravityForPlayer;
        facade->JumpDistance = data.JumpDistance;
        facade->ScopeGreenColor = data.ScopeGreenColor;
        facade->ZoomInAudio = data.ZoomInAudio;
        facade->ZoomOutAudio = data.ZoomOutAudio;
        auto* loadout = root.AddComponent<WeaponSwitch>();
        loadout->GunsParentTransform = guns->transform();
        loadout->GrenadeHands = hands;
        loadout->SwitchGunAudio = data.SwitchGunAudio;
        loadout->WeaponSwitchAnimator = armsAnimator;
        root.AddComponent<CapsulesCenterToCameraCenterSetter>();
      }};
}

// Expects a rig built by Make. Run it once for a rig and canvas, since each call adds the click
// listeners again.
void UserRigPrefab::WireControls(engine::GameObject& rig, engine::GameObject& controls) {
  auto* loadout = rig.GetComponent<WeaponSwitch>();
  auto* facade = rig.GetComponent<PlayerBoyController>();
  // Both joystick components are looked for on the same object, but each is checked separately, so
  // either may be absent.
  auto* touch = Part<JoyStickTouchManager>(controls, "JoystickArea");
  auto* positioner = Part<JoystickPositioner>(controls, "JoystickArea");
  engine::GameObject* holder = Named(rig, "CameraHolder");
  if (touch) {
    touch->CameraHolder = holder ? holder->transform() : nullptr;
    touch->PlayerRigidBody = rig.GetComponent<engine::Rigidbody>();
    touch->PlayersTransform = rig.transform();
    // Only rectangles are passed here. The Button or Slider on several of the same objects goes to
    // the loadout, the facade or the HUD further down.
    touch->WeaponSelectionPanel = Part<engine::RectTransform>(controls, "WeaponSelectionPanel");
    touch->ShootButtonRect = Part<engine::RectTransform>(controls, "ShootButton");
    touch->SmallShootButtonRect = Part<engine::RectTransform>(controls, "SmallShootButton");
    touch->SniperZoomSlider = Part<engine::RectTransform>(controls, "SniperZoomSlider");
    touch->GrenadeButtonRect = Part<engine::RectTransform>(controls, "GrenadeThrowButton");
  }
  if (positioner) positioner->JoyPad = Part<engine::RectTransform>(controls, "JoyPad");
  // Adds the listener only if both the button and the target exist, but returns the button either
  // way. That lets the jump button be bound and stored in one statement.
  auto bind = [&](const char* button, engine::Component* target, const char* method) {
    auto* b = Part<engine::Button>(controls, button);
    if (b && target) b->onClick.AddListener(engine::Ref<engine::Component>(target), method);
    return b;
  };
  if (loadout) {
    // Cleared first so that the list is rebuilt instead of growing. The order is pistol, rifle,
    // sniper, grenade, and a missing button still takes its place as null: without a sniper
    // button, the grenade stays at index 3.
    loadout->WeaponButtons.clear();
    for (const char* name : {"PistolButton", "RifleButton", "SniperButton", "GrenadeButton"})
      loadout->WeaponButtons.emplace_back(Part<engine::Button>(controls, name));
    bind("PistolButton", loadout, "SwitchToPistol");
    bind("RifleButton", loadout, "SwitchToRifle");
    bind("SniperButton", loadout, "SwitchToSniper");
    bind("GrenadeButton", loadout, "SwitchToGrenade");
    // This button throws, while "GrenadeButton" selects the grenade. The loadout only stores it;
    // its click is bound to the facade below.
    loadout->GrenadeThrowButton = Part<engine::Button>(controls, "GrenadeThrowButton");
  }
  if (facade) {
    facade->ShootButton = Part<engine::Button>(controls, "ShootButton");
    facade->JumpButton = bind("JumpButton", facade, "Jump");
    bind("AimButton", facade, "Aim");
    bind("ReloadButton", facade, "ReloadGun");
    bind("GrenadeThrowButton", facade, "ThrowGrenade");
    facade->GrenadeNumber = Part<engine::Text>(controls, "GrenadeCount");
  }
  // The HUD is looked up at this moment, so it must already exist to receive its controls;
  // otherwise this block is skipped.
  if (auto* hud = UIManagerGameplay::GetInstance()) {
    hud->AimButton = Part<engine::Button>(controls, "AimButton");
    hud->ReloadButton = Part<engine::Button>(controls, "ReloadButton");
    hud->SniperZoomSlider = Part<engine::Slider>(controls, "SniperZoomSlider");
    // The slider's every change sets the scope's zoom (and steps the first sniper level's guide).
    if (hud->SniperZoomSlider)
      hud->SniperZoomSlider->onValueChanged.AddListener(engine::Ref<engine::Component>(hud),
                                                        "SniperZoom");
    // The selection visuals sit on the same objects as the weapon buttons bound above.
    hud->PistolSelectionButton = Part<WeaponButtonSelectionVisual>(controls, "PistolButton");
    hud->RifleSelectionButton = Part<WeaponButtonSelectionVisual>(controls, "RifleButton");
    hud->SniperSelectionButton = Part<WeaponButtonSelectionVisual>(controls, "SniperButton");
    hud->GrenadeSelectionButton = Part<WeaponButtonSelectionVisual>(controls, "GrenadeButton");
    // Searched in the rig, not in the controls. The line is built hidden, and Named finds it
    // because it includes inactive objects.
    hud->GrenadeTrajectoryLine = Named(rig, "GrenadeTrajectoryLine");
  }
  // Passes the two roots themselves, whatever parts were missing above.
  if (GameManager* game = GameManager::GetInstance()) {
    game->JoystickCanvas = &controls;
    game->Player = &rig;
  }
}
