/*
 * Builds the shelter mission's object tree in code and links its parts through component fields.
 * AddShelterRoot makes the inactive root, gives the manager its tent and guard templates and the
 * parents for them, then builds the HUD and passes it to AddView and AddFlameThrower, which hang
 * their buttons on it. The tent's look is read from a data file when its template is made and
 * reused by each tent built from it. Much of the tree starts hidden, and the small helpers exist
 * to create a node, hide it or add a silent effect in one expression.
 */
#include "scenes/ShelterMissionObjects.h"

#include <memory>
#include <string>

#include <glm/gtc/quaternion.hpp>

#include "combat/FlameThrowerGun.h"
#include "combat/GuardSoldierManager.h"
#include "combat/MonsterController.h"
#include "core/Constants.h"
#include "core/EditorDataFile.h"
#include "engine/Engine.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/BoxCollider.h"
#include "engine/presentation/AnimationCurve.h"
#include "engine/presentation/Animator.h"
#include "engine/presentation/AnimatorController.h"
#include "engine/presentation/AudioSource.h"
#include "engine/presentation/Camera.h"
#include "engine/presentation/Material.h"
#include "engine/presentation/MeshRenderer.h"
#include "engine/presentation/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "missions/BurningTentController.h"
#include "missions/FireModeManager.h"
#include "missions/FireModeShowThirdPerson.h"
#include "missions/ShowDistanceAndDirection.h"
#include "missions/ThirdPersonSoldierManager.h"
#include "scenes/PanelWidgets.h"
#include "scenes/SoldierPrefab.h"
#include "scenes/SoundClips.h"

namespace scenes {
namespace {
using engine::GameObject;

// The tent: a 3 x 2 x 3 body whose box starts 0.2 m above the tent's foot, so the ground probe
// cast down from the foot meets the ground and not the tent itself.
constexpr glm::vec3 kTentSize{3.f, 2.f, 3.f};
constexpr float kTentBodyLift = 0.2f;
constexpr float kGunTipHeight = 1.2f;

// With a null `parent` the object is created without one; otherwise `at` is relative to the
// parent.
GameObject* Node(const std::string& name, GameObject* parent,
                 const glm::vec3& at = glm::vec3(0.f)) {
  GameObject* g = GameObject::Create(name, parent ? parent->transform() : nullptr);
  g->transform()->SetLocalPosition(at);
  return g;
}

// Returns its argument, so a node can be created, hidden and passed on in a single expression.
GameObject* Inactive(GameObject* g) {
  g->SetActive(false);
  return g;
}

// The effect never starts by itself unless the caller turns playOnAwake back on, as the tent's
// explosion does.
engine::ParticleSystem* Effect(GameObject* g, bool loop) {
  auto* p = g->AddComponent<engine::ParticleSystem>();
  p->main.loop = loop;
  p->main.playOnAwake = false;
  return p;
}

// A hint (child 0) and a pulse animator, both hidden and restored by the burns.
void AddHintAndPulse(engine::Button* button) {
  // Made before anything else is added here, since the hint is expected as the first child.
  Node("Hint", button->gameObject());
  auto pulse = std::make_shared<engine::AnimatorController>();
  pulse->AddState("Pulse", 1.f, true);
  button->gameObject()->AddComponent<engine::Animator>()->SetController(pulse);
}

// The tents' look, from shelter.json; a bad value is reported and the built-in one used.
struct TentLook {
  // The dissolve runs from the scorched 0.55 to fully gone over the second burn.
  engine::AnimationCurve fadeIn = engine::AnimationCurve::Linear(0.f, 0.55f, 1.f, 1.f);
  engine::Color black{0.1f, 0.1f, 0.1f, 1.f};
};

// The two keys are read independently: a bad curve does not stop the colour from being used, and
// the reverse. A key for which no array is returned leaves the built-in value in place.
TentLook LoadTentLook() {
  TentLook look;
  EditorDataFile f("shelter.json");
  if (const nlohmann::json* keys = f.Array(f.root(), "", "fadeIn")) {
    // Parsed into a local curve, so a failure part-way cannot leave a half-read curve in the
    // result.
    engine::AnimationCurve curve;
    std::string error;
    if (engine::AnimationCurve::FromJson(*keys, curve, error))
      look.fadeIn = curve;
    else
      f.Report("fadeIn", error + "; the built-in curve is used");
  }
  if (const nlohmann::json* c = f.Array(f.root(), "", "BlackColor")) {
    // The size is tested first so the indexing stays in range, and is_number comes before get,
    // which throws on a string. [0.2, 0.2, 0.2] fails on size; [0.2, 0.2, 0.2, 2] fails at the
    // last number. One bad number rejects the whole colour.
    bool ok = c->size() == 4;
    for (std::size_t i = 0; ok && i < 4; ++i)
      ok = (*c)[i].is_number() && (*c)[i].get<float>() >= 0.f && (*c)[i].get<float>() <= 1.f;
    if (ok)
      look.black = engine::Color((*c)[0].get<float>(), (*c)[1].get<float>(), (*c)[2].get<float>(),
                                 (*c)[3].get<float>());
    else
      f.Report("BlackColor", "is not four numbers 0..1; the built-in grey is used");
  }
  return look;
}

engine::Prefab TentTemplate() {
  // The look is loaded once, here, and captured by value; building a tent does not read the file
  // again.
  return {"Tent", [look = LoadTentLook()](GameObject& root) {
            auto* tent = root.AddComponent<BurningTentController>();
            tent->fadeIn = look.fadeIn;
            tent->BlackColor = look.black;
            auto* fire = root.AddComponent<engine::AudioSource>();
            fire->clip = SoundClips::Get("TentFire");
            fire->loop = true;
            fire->playOnAwake = false;
            // The three nodes must be created in this order, because they are known by child
            // index.
            GameObject* body = Node("TentBody", &root);  // child 0
            body->SetTag("tent");
            auto* box = body->AddComponent<engine::BoxCollider>();
            box->SetSize(kTentSize);
            // The box is centred at 0.2 + 2 * 0.5 = 1.2, so it spans 0.2 to 2.2 above the foot.
            box->SetCenter({0.f, kTentBodyLift + kTentSize.y * 0.5f, 0.f});
            auto* renderer = body->AddComponent<engine::MeshRenderer>();
            // Created inside the builder, so the cutoff and colour are set anew for each tent
            // rather than once for the template.
            auto material = engine::Material::Create("Custom/Dissolve");
            material->SetFloat("_cutoff", 0.f);
            material->SetColor("_Color", engine::Color(1.f, 1.f, 1.f, 1.f));
            renderer->SetSharedMaterial(material);
            Effect(Inactive(Node("LargeFlame", &root, {0.f, 1.f, 0.f})), true);  // child 1
            // Child 2: its burst plays each time the explosion is shown.
            auto* burst = Effect(Inactive(Node("Explosion", &root, {0.f, 1.f, 0.f})), false);
            burst->main.playOnAwake = true;
          }};
}

engine::Prefab GuardTemplate() {
  return {"TentGuard", [](GameObject& root) {
            // Runs the ordinary soldier's builder on this root, so a guard is a full soldier with
            // the settings below laid over it. It must come first, or there is no controller to
            // find.
            SoldierPrefab::Make().build(root);
            // A guard holds his spot and does not come back: his death lights the circle.
            if (auto* soldier = root.GetComponent<MonsterController>()) {
              soldier->IsGuardForHostessLevel = true;
              soldier->Team = std::string(Constants::OpponentsTeam);
            }
            root.AddComponent<GuardSoldierManager>();
            root.SetActive(false);
          }};
}

// Builds the burn view: the third-person soldier with his flame, the camera, the black overlay and
// the fire button. The view node stays active under the shelter while its parts are hidden one by
// one, so its component can show them separately.
void AddView(GameObject* shelter, GameObject* hud) {
  GameObject* view = Node("ThirdPersonView", shelter);
  auto* show = view->AddComponent<FireModeShowThirdPerson>();

  GameObject* soldier = Inactive(Node("ThirdPersonSoldier", view));
  auto controller = std::make_shared<engine::AnimatorController>();
  controller->AddParameter("idle", engine::AnimatorControllerParameterType::Bool);
  controller->AddState("flame_idle", 1.f, true);
  auto* animator = soldier->AddComponent<engine::Animator>();
  animator->SetController(controller);
  soldier->AddComponent<engine::AudioSource>()->playOnAwake = false;
  auto* figure = soldier->AddComponent<ThirdPersonSoldierManager>();
  figure->ThisAnimator = animator;
  figure->FlameAudio = SoundClips::Get("FlameThrower");
  figure->RefillingAudio = SoundClips::Get("FlameRefilling");
  // The flame hangs under the tip, so it follows the tip's position and direction.
  GameObject* tip = Node("GunTip", soldier, {0.25f, kGunTipHeight, 0.6f});
  figure->GunTip = tip->transform();
  figure->FlameParticle = Effect(Node("Flame", tip), true);
  show->ThirdPersonSoldier = soldier;

  auto* camera = Inactive(Node("ThirdPersonCamera", view))->AddComponent<engine::Camera>();
  show->ThirdPersonCamera = camera;

  GameObject* fade = Node("BurnViewCanvas", view);
  MakePanelCanvas(*fade, 50);
  engine::Image* black = MakeImage("ScreenBlackImage", *fade, {0.f, 0.f}, {1920.f, 1080.f});
  // Starts fully transparent, and does not take raycasts, so the full-screen image cannot swallow
  // presses meant for the buttons.
  black->color = glm::vec4(0.f, 0.f, 0.f, 0.f);
  black->raycastTarget = false;
  black->gameObject()->SetActive(false);
  show->ScreenBlackImage = black;

  // The button lives on the HUD, not under the view, so hiding the view would not hide it. Its
  // press goes to the soldier figure.
  engine::Button* fire = MakeButton("FireButton", *hud, {780.f, -200.f}, figure, "Fire");
  AddHintAndPulse(fire);
  fire->gameObject()->SetActive(false);
  show->FireButton = fire;
}

// The flame-thrower gun: no loadout holds it; it stands ready, hidden, under the mission.
void AddFlameThrower(GameObject* shelter, GameObject* hud) {
  GameObject* gun = Inactive(Node("flameThrowerGun", shelter));
  auto* flame = gun->AddComponent<FlameThrowerGun>();
  auto* sound = gun->AddComponent<engine::AudioSource>();
  sound->clip = SoundClips::Get("FlameThrower");
  sound->playOnAwake = false;
  flame->_thisAudioSource = sound;
  flame->FlameParticle = Effect(Node("Flame", gun), true);
  flame->FlameFlare = Inactive(Node("FlameFlare", gun));
  // The button and the slider belong to the HUD, outside the gun's node, so each is hidden on its
  // own as well as the gun.
  engine::Button* button =
      MakeButton("FlameButton", *hud, {780.f, -320.f}, flame, "FireFlameButtonPressed");
  button->gameObject()->SetActive(false);
  flame->FireButton = button;
  GameObject* slider = Inactive(Node("RefillingSlider", hud));
  flame->RefillingSlider = slider->AddComponent<engine::Slider>();
}
}  // namespace

GameObject* AddShelterRoot() {
  // Inactive from the start, so nothing built below is active in the scene until the root is
  // shown.
  GameObject* shelter = Inactive(Node("FireModeObjects", nullptr));
  auto* manager = shelter->AddComponent<FireModeManager>();
  manager->TargetObject = TentTemplate();
  manager->Guard = GuardTemplate();
  manager->TentsParent = Node("Tents", shelter)->transform();
  manager->GuardsParent = Node("Guards", shelter)->transform();

  GameObject* hud = Node("ShelterHud", shelter);
  MakePanelCanvas(*hud, 5);
  // Groups both labels so that one call hides or shows them together.
  GameObject* typeGroup = Node("GameTypeGroup", hud);
  manager->GameType = MakeLabel("GameType", *typeGroup, {0.f, 500.f});
  manager->AutoshootInfo = MakeLabel("AutoshootInfo", *typeGroup, {0.f, 460.f});
  typeGroup->SetActive(false);

  // The component sits on the holder, which is not hidden; only the inner node is. Hiding the
  // pointer therefore leaves the component's own object active.
  GameObject* pointerHolder = Node("DistanceAndDirectionShower", hud);
  auto* pointer = pointerHolder->AddComponent<ShowDistanceAndDirection>();
  GameObject* shown = Inactive(Node("TentPointer", pointerHolder));
  pointer->ParentObject = shown;
  pointer->DistanceToDest = MakeLabel("Distance", *shown, {0.f, 420.f});
  pointer->Arrow = MakeImage("Arrow", *shown, {0.f, 380.f}, {60.f, 60.f})->transform();

  // Both need the HUD with its canvas, so they come after it.
  AddView(shelter, hud);
  AddFlameThrower(shelter, hud);
  return shelter;
}

}  // namespace scenes
