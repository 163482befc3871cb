/*
 * Builds the guide panels, button pulses, world markers and enemy template for three first-level
 * tutorials and connects them to their tutorial components. Most pieces start hidden, to be
 * switched on through the references stored here. Okay buttons are bound to a component and a
 * method name given as a string, so renaming a handler means changing its string here too. The
 * world markers are worked out from a hostage set's positions, separately from the panels.
 */
#include "scenes/TutorialPrefabs.h"

#include <memory>

#include <glm/gtc/quaternion.hpp>

#include "combat/GuardSoldierManager.h"
#include "combat/MonsterController.h"
#include "core/Constants.h"
#include "engine/Engine.h"
#include "engine/physics/SphereCollider.h"
#include "engine/presentation/Animator.h"
#include "engine/presentation/AnimatorController.h"
#include "engine/presentation/AudioSource.h"
#include "engine/presentation/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "missions/HostageRescueTutorial.h"
#include "missions/HostageTutorialCollider.h"
#include "missions/HostageTutorialEnemiesPosition.h"
#include "missions/SafeGuardTutorial.h"
#include "missions/SniperFirstLevelTutorials.h"
#include "scenes/PanelWidgets.h"
#include "scenes/SoldierPrefab.h"
#include "scenes/SoundClips.h"

namespace scenes {

namespace {
using engine::GameObject;

constexpr int kTutorialSorting = 45;
// Where the tutorial enemy and the green circle stand, as fractions of the way from the user's
// spot to the prison gate.
constexpr float kEnemyAlongWay = 0.3f;
// On a way 10 long the circle stands at 2 and the enemy at 3, so the user comes to the circle's
// centre first. With a radius of 1.5, a way shorter than 7.5 would put the user's spot inside the
// circle from the start.
constexpr float kCircleAlongWay = 0.2f;
constexpr float kCircleRadius = 1.5f;

// Returns its argument so that an object can be created, hidden and stored in one expression.
GameObject* Hidden(GameObject* g) {
  g->SetActive(false);
  return g;
}

GameObject* Panel(const char* name, GameObject& parent) {
  return Hidden(MakeRect(name, parent, {0.f, 0.f}, {1000.f, 500.f})->gameObject());
}

// A button's pulsing ring: its animator starts off.
engine::Animator* Pulse(const char* name, GameObject& parent, glm::vec2 at, engine::Image** image) {
  *image = MakeImage(name, parent, at, {220.f, 220.f});
  // Two switches end up off: the animator is disabled and the image object is inactive. Both must
  // be turned on to see the pulse move. The image goes back through the out parameter, the
  // animator as the result.
  auto controller = std::make_shared<engine::AnimatorController>();
  controller->AddState("Pulse", 1.f, true);
  auto* animator = (*image)->gameObject()->AddComponent<engine::Animator>();
  animator->SetController(controller);
  animator->SetEnabled(false);
  (*image)->gameObject()->SetActive(false);
  return animator;
}

GameObject* Place(const char* name, GameObject& parent, const glm::vec3& at, float yaw = 0.f) {
  GameObject* g = GameObject::Create(name, parent.transform());
  // Sets a world pose although the object has a parent, so `at` is not shifted by where the set
  // stands. Yaw is in degrees about the vertical axis.
  g->transform()->SetPositionAndRotation(
      at, glm::angleAxis(glm::radians(yaw), glm::vec3(0.f, 1.f, 0.f)));
  return g;
}

engine::Prefab TutorialEnemy() {
  return {"TutorialEnemy", [](GameObject& root) {
            // Uses the bare soldier, without model or ragdoll. It must be built first, since the
            // lookup below finds the MonsterController it adds.
            SoldierPrefab::Make().build(root);
            if (auto* soldier = root.GetComponent<MonsterController>()) {
              soldier->IsGuardForHostessLevel = true;
              soldier->Team = std::string(Constants::OpponentsTeam);
            }
            root.AddComponent<GuardSoldierManager>()->IsRescueHostageTutorialSoldier = true;
            root.SetActive(false);
          }};
}
}  // namespace

void AddSniperTutorial(GameObject& sniperRoot) {
  // Created before the panels because the button below needs it as its target.
  auto* tutorial = sniperRoot.AddComponent<SniperFirstLevelTutorials>();
  GameObject* hud = GameObject::Create("TutorialHud", sniperRoot.transform());
  MakePanelCanvas(*hud, kTutorialSorting);
  tutorial->ScreenDragTutorialObject = Hidden(
      MakeLabel("ScreenDragTutorialObject", *hud, {0.f, 0.f}, "DRAG TO LOOK AROUND")->gameObject());
  // An empty rectangle used as a position marker; only its transform is stored.
  tutorial->ScreenDragTutPos1 =
      MakeRect("ScreenDragTutPos1", *hud, {300.f, 0.f}, {10.f, 10.f})->gameObject()->transform();
  GameObject* cursor = Panel("SetCursorOnEnemyPanel", *hud);
  MakeLabel("SetCursorText", *cursor, {0.f, 100.f}, "PUT THE CROSSHAIR ON THE ENEMY");
  MakeButton("SetCursorOkayButton", *cursor, {0.f, -150.f}, tutorial, "SetCursorOkayPressed");
  tutorial->SetCursorOnEnemyPanel = cursor;
  tutorial->ZoominSliderGuide = Hidden(
      MakeLabel("ZoominSliderGuide", *hud, {700.f, 0.f}, "SLIDE UP TO ZOOM IN")->gameObject());
  // Reused for both pulses. Each Pulse call overwrites it, so the image has to be stored before
  // the next call.
  engine::Image* image = nullptr;
  tutorial->AimAnimator = Pulse("AimPulse", *hud, {780.f, -100.f}, &image);
  tutorial->AimButtonAnimationImage = image;
  tutorial->ShootButtonAnimator = Pulse("ShootPulse", *hud, {780.f, -350.f}, &image);
  tutorial->ShootButtonAnimationImage = image;
}

void AddHostageTutorial(GameObject& rescueRoot, HostageRescueTutorial& tutorial) {
  GameObject* hud = GameObject::Create("TutorialHud", rescueRoot.transform());
  MakePanelCanvas(*hud, kTutorialSorting);
  GameObject* arrow = Panel("ArrowGuidePanel", *hud);
  // Unlike the other guide labels it is given no wording here, and the label itself is stored so
  // the text can be set later.
  tutorial.ArrowGuideText = MakeLabel("ArrowGuideText", *arrow, {0.f, 100.f});
  MakeButton("ArrowGuideOkayButton", *arrow, {0.f, -150.f}, &tutorial, "ArrowGuideOkayPressed");
  tutorial.ArrowGuidePanel = arrow;
  GameObject* drag = Panel("DragGuidePanel", *hud);
  MakeLabel("DragGuideText", *drag, {0.f, 100.f}, "DRAG TO LOOK AROUND");
  MakeButton("DragGuideOkayButton", *drag, {0.f, -150.f}, &tutorial, "DragGuideOkayPressed");
  tutorial.DragGuidePanel = drag;
  tutorial.JoystickDragGuide =
      Hidden(MakeLabel("JoystickDragGuide", *hud, {-700.f, -200.f}, "MOVE WITH THE JOYSTICK")
                 ->gameObject());
  // Stores the template only; no enemy stands in the scene until the template is built.
  tutorial.EnemySoldier = TutorialEnemy();
}

void AddHostageTutorialPlaces(GameObject& set, const MapLayout::HostageSet& s) {
  auto* places = set.AddComponent<HostageTutorialEnemiesPosition>();
  const glm::vec3 from = s.player.position;
  const glm::vec3 gate = s.gateDoor.position;
  const glm::vec3 way = gate - from;
  // Turns the enemy back towards the user's spot, hence the minus signs. If the gate lies 10 along
  // +x, way is {10, 0, 0} and the result is -90 degrees, which faces -x.
  const float facing = glm::degrees(std::atan2(-way.x, -way.z));
  // The point lies on the straight line to the gate, height included: if the gate is 1 higher,
  // this spot is 0.3 higher. Nothing here drops it to the ground.
  places->Enemy1Transform = Place("Enemy1Transform", set, from + kEnemyAlongWay * way, facing);
  places->WayToPrison = Hidden(Place("WayToPrison", set, gate));
  // Looping keeps the marker's particles going for as long as it is shown.
  places->WayToPrison->AddComponent<engine::ParticleSystem>()->main.loop = true;
  places->WayToHelicopter = Hidden(Place("WayToHelicopter", set, s.rescuePoint));
  places->WayToHelicopter->AddComponent<engine::ParticleSystem>()->main.loop = true;
  GameObject* circle = Hidden(Place("GreenCircle", set, from + kCircleAlongWay * way));
  // Keeps the trigger sphere out of the way of rays that skip this layer, so it does not stop a
  // shot passing through the circle.
  circle->SetLayer(Constants::IgnoreRaycastLayer);
  auto* zone = circle->AddComponent<engine::SphereCollider>();
  zone->SetIsTrigger(true);
  zone->SetRadius(kCircleRadius);
  circle->AddComponent<engine::AudioSource>()->clip = SoundClips::Get("TutorialCircleReached");
  circle->AddComponent<HostageTutorialCollider>();
  places->GreenCircle = circle;
}

void AddSafeguardTutorial(GameObject& safeguardRoot) {
  auto* tutorial = safeguardRoot.AddComponent<SafeGuardTutorial>();
  GameObject* hud = GameObject::Create("TutorialHud", safeguardRoot.transform());
  MakePanelCanvas(*hud, kTutorialSorting);
  GameObject* panel = Panel("ShootGuidePanel", *hud);
  MakeLabel("ShootGuideText", *panel, {0.f, 100.f}, "PRESS SHOOT TO FIRE AT THE ENEMY");
  MakeButton("ShootGuideOkayButton", *panel, {0.f, -150.f}, tutorial, "ShootGuidePanelOkayPressed");
  tutorial->ShootGuidePanel = panel;
  engine::Image* image = nullptr;
  // Only the animator is stored in the tutorial, not the image. The image object that Pulse hid is
  // therefore switched on here, while the animator stays disabled until the guide needs it.
  tutorial->ShootButtomAnimator = Pulse("ShootGuidePulse", *hud, {780.f, -350.f}, &image);
  // The pulse shows with its animator.
  image->gameObject()->SetActive(true);
}

}  // namespace scenes
