/*
 * Builds what the missions need in a map: holders with the position sets read from the layout, and
 * one inactive root object per mission with its rules, HUD and characters. Each set becomes an
 * inactive child of its holder, and its component, filled with references to position nodes, is
 * appended to the holder's list in part order. The roots take nothing from the layout.
 * AddMissionRoots drives it all: first the sets, then a search for the objects some missions
 * switch off, then the roots, and last the hand-over to the bridge component. Some steps inside
 * the roots depend on earlier ones, such as the hostages being made before the HUD arrow that
 * points to one.
 */
#include <string>

#include <glm/gtc/quaternion.hpp>

#include "combat/BotsShootController.h"
#include "combat/LookAtPlayer.h"
#include "combat/MonsterController.h"
#include "combat/NavmeshAgentIdAssigner.h"
#include "combat/SourceAndDestinationCoordinates.h"
#include "core/Constants.h"
#include "core/CountryToLanguageMapper.h"
#include "engine/Engine.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/presentation/Animation.h"
#include "engine/presentation/Animator.h"
#include "engine/presentation/AnimatorController.h"
#include "engine/presentation/AudioSource.h"
#include "engine/presentation/Camera.h"
#include "engine/presentation/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "match/BringGameComponents.h"
#include "match/HealthObjectsGetter.h"
#include "match/MapObjectGettter.h"
#include "missions/FireModePositionGuide.h"
#include "missions/FireModePositionManager.h"
#include "missions/FireModePositions.h"
#include "missions/HostageModePositionAfterGuardKilled.h"
#include "missions/HostageRescueTutorial.h"
#include "missions/HostessController.h"
#include "missions/HostessLevelPositions.h"
#include "missions/HostessModeShowDistance.h"
#include "missions/IndustryMapThirdPersonsPositionSetter.h"
#include "missions/MetalCaseController.h"
#include "missions/RescueHostageThirdPersonPositions.h"
#include "missions/RescueHostageThirdPersonViewAfterRescued.h"
#include "missions/RescueHostessLevel.h"
#include "missions/RescueModeGameFinisher.h"
#include "missions/SafeGuardLevel.h"
#include "missions/SafeGuardLevelPositions.h"
#include "missions/SniperLevelBotsManager.h"
#include "missions/SniperLevelManager.h"
#include "missions/SniperLevelPositions.h"
#include "scenes/MapScene.h"
#include "scenes/PanelWidgets.h"
#include "scenes/ShelterMissionObjects.h"
#include "scenes/SoldierPrefab.h"
#include "scenes/SoundClips.h"
#include "scenes/TutorialPrefabs.h"

namespace {
using engine::GameObject;

// Half the body capsule's height of 1.8, so the capsule reaches from the bot's feet at 0 up to
// 1.8. Change both together.
constexpr float kBotBodyCentre = 0.9f;
// With the head sphere's radius of 0.2 the head spans 1.45 to 1.85, overlapping the top of the
// body capsule and rising just above it.
constexpr float kBotHeadHeight = 1.65f;
constexpr float kBotGunHeight = 1.4f;
constexpr float kHostageHeight = 1.7f;
// The two steps below are spaced evenly over the loop: 0.15 to 0.5 is 0.35 seconds, and 0.5 to the
// next 0.15 is 0.2 + 0.15, again 0.35. A new length needs new step times, and both must stay below
// it.
constexpr float kHostageRunLength = 0.7f;
// Hostage feet fall at these seconds of the run clip.
constexpr float kHostageStep1 = 0.15f, kHostageStep2 = 0.5f;
// Shared by the bot's three death states, its "death" clip and the hostages' "death" clip, so a
// change here alters all of them.
constexpr float kDeathLength = 2.f;
constexpr float kGateOpenLength = 2.f;

// The yaw is in degrees and turns about the vertical axis; there is no pitch or roll. A null
// parent makes a root object.
GameObject* Node(const std::string& name, GameObject* parent, const glm::vec3& at = glm::vec3(0.f),
                 float yaw = 0.f) {
  GameObject* g = GameObject::Create(name, parent ? parent->transform() : nullptr);
  g->transform()->SetPositionAndRotation(
      at, glm::angleAxis(glm::radians(yaw), glm::vec3(0.f, 1.f, 0.f)));
  return g;
}

GameObject* PoseNode(const std::string& name, GameObject* parent, const MapLayout::Pose& p) {
  return Node(name, parent, p.position, p.yaw);
}

// Hands its argument back, so a node can be made, hidden and stored in one expression.
GameObject* Inactive(GameObject* g) {
  g->SetActive(false);
  return g;
}

// A route object at the route's start with its child "End" at the far end.
SourceAndDestinationCoordinates* RouteNode(const std::string& name, GameObject* parent,
                                           const MapLayout::Route& r) {
  // Both ends are kept twice, as the places of this node and its "End" child and as the two fields
  // below. Code that moves a route has to change both.
  GameObject* g = Node(name, parent, r.point);
  Node("End", g, r.end);
  auto* route = g->AddComponent<SourceAndDestinationCoordinates>();
  route->Source = r.point;
  route->Destination = r.end;
  return route;
}

// Sniper and safeguard sets: the user's spot and the bots' routes.
SniperLevelPositions* AddSniperSets(const MapLayout& layout) {
  auto* holder = Node("SniperLevelPositions", nullptr)->AddComponent<SniperLevelPositions>();
  // The number runs on across the parts and matches the place in Positions: if the first part has
  // two sets, the second part's first set is "SniperSet2" at index 2.
  int index = 0;
  for (const MapLayout::Part& part : layout.parts)
    for (const MapLayout::PatrolSet& s : part.sniper) {
      GameObject* g = Inactive(Node("SniperSet" + std::to_string(index++), holder->gameObject()));
      auto* set = g->AddComponent<SniperLevelPositionsManager>();
      // The user's spot keeps its yaw, so it also says which way he faces; the route ends are bare
      // points.
      set->PlayersPosition = PoseNode("PlayersPosition", g, s.player);
      for (std::size_t i = 0; i < s.routes.size(); ++i)
        set->SourceAndDestinations.push_back(
            RouteNode("Route" + std::to_string(i), g, s.routes[i]));
      holder->Positions.push_back(set);
    }
  return holder;
}

// Walks the parts as the sniper sets do, with its own numbering from 0, but fills a different
// component whose fields have other names.
SafeGuardLevelPositions* AddSafeguardSets(const MapLayout& layout) {
  auto* holder = Node("SafeGuardLevelPositions", nullptr)->AddComponent<SafeGuardLevelPositions>();
  int index = 0;
  for (const MapLayout::Part& part : layout.parts)
    for (const MapLayout::PatrolSet& s : part.safeguard) {
      GameObject* g =
          Inactive(Node("SafeGuardSet" + std::to_string(index++), holder->gameObject()));
      auto* set = g->AddComponent<SafeGuardPositionsManager>();
      set->PlayersInitPosition = PoseNode("PlayersInitPosition", g, s.player);
      for (std::size_t i = 0; i < s.routes.size(); ++i)
        set->SourcesAndDestination.push_back(
            RouteNode("Route" + std::to_string(i), g, s.routes[i]));
      holder->Positions.push_back(set);
    }
  return holder;
}

// The rescue point: the zone the user brings the hostages into, with its marker effect.
GameObject* AddRescuePoint(GameObject* set, const MapLayout::HostageSet& s) {
  // Inactive in its own right, so choosing the set does not show the point; it has to be switched
  // on separately.
  GameObject* point = Inactive(Node("RescuePoint", set, s.rescuePoint));
  point->SetLayer(Constants::IgnoreRaycastLayer);
  auto* zone = point->AddComponent<engine::BoxCollider>();
  zone->SetIsTrigger(true);
  zone->SetSize(s.rescueZone);
  // Raises the box by half its height so that it stands on the point instead of being half sunk: a
  // zone 3 high is centred at 1.5 and covers 0 to 3.
  zone->SetCenter({0.f, s.rescueZone.y * 0.5f, 0.f});
  auto* finisher = point->AddComponent<RescueModeGameFinisher>();
  auto* marker = Node("RescueMarker", point)->AddComponent<engine::ParticleSystem>();
  marker->main.loop = true;
  // The effect does not start by itself when the point is switched on; the finisher gets a
  // reference to it below.
  marker->main.playOnAwake = false;
  finisher->ThisParticle = marker;
  return point;
}

HostessLevelPositions* AddHostageSets(const MapLayout& layout) {
  auto* holder = Node("HostessLevelPositions", nullptr)->AddComponent<HostessLevelPositions>();
  int index = 0;
  for (const MapLayout::Part& part : layout.parts)
    for (const MapLayout::HostageSet& s : part.hostage) {
      GameObject* g = Inactive(Node("HostageSet" + std::to_string(index++), holder->gameObject()));
      auto* set = g->AddComponent<HostessPositionsList>();
      // The guard's spot stays in the same list as the hostages' spots, so list indices equal
      // layout indices. The names count from i + 1 and leave out the guard's number: were he at
      // index 3, the names would run HostagePosition3, then HostagePosition5.
      for (std::size_t i = 0; i < s.spots.size(); ++i)
        set->HostessPosition.push_back(PoseNode(i == HostessPositionsList::kGuardSpot
                                                    ? "GuardPosition"
                                                    : "HostagePosition" + std::to_string(i + 1),
                                                g, s.spots[i]));
      set->InitialPlayersPosition = PoseNode("InitialPlayersPosition", g, s.player);
      set->DestinationObject = AddRescuePoint(g, s);
      // The label and the gate marker below are hidden separately from the set, so each can be
      // shown at its own moment while the set is active.
      GameObject* label = Inactive(Node("RescuePointText", g, s.label));
      label->AddComponent<engine::Canvas>();
      label->AddComponent<engine::Text>()->text =
          CountryToLanguageMapper::Localized("RESCUE POINT");
      // The label faces the user from whichever side he comes.
      label->AddComponent<LookAtPlayer>();
      set->RescuePointTextCanvas = label;
      GameObject* glow = Inactive(Node("GateMarker", g, s.marker));
      auto* glowEffect = glow->AddComponent<engine::ParticleSystem>();
      glowEffect->main.loop = true;
      set->GlowObject = glow;
      // The gate of the prison: its own singleton, live only in the chosen set.
      GameObject* gate = PoseNode("PrisonGate", g, s.gateDoor);
      // Made inside the loop, so each gate has a controller of its own and none is shared between
      // sets.
      auto controller = std::make_shared<engine::AnimatorController>();
      controller->AddState("Case Closed", 1.f, true);
      controller->AddState("Case Open", kGateOpenLength);
      gate->AddComponent<engine::Animator>()->SetController(controller);
      gate->AddComponent<engine::AudioSource>()->clip = SoundClips::Get("PrisonGateOpen");
      gate->AddComponent<MetalCaseController>();
      // The node stands at the trigger's centre, so unlike the rescue zone this box needs no
      // upward offset; the layout's centre already includes the height. Being apart from the gate,
      // the zone need not lie at the door.
      GameObject* trigger = Node("GateTrigger", g, s.gateTrigger.center);
      trigger->SetLayer(Constants::IgnoreRaycastLayer);
      auto* box = trigger->AddComponent<engine::BoxCollider>();
      box->SetIsTrigger(true);
      box->SetSize(s.gateTrigger.size);
      trigger->AddComponent<HostageModePositionAfterGuardKilled>();
      scenes::AddHostageTutorialPlaces(*g, s);
      holder->HostessPositions.push_back(set);
    }
  return holder;
}

// The user stepping into a lit circle starts that tent's burn view.
void AddGuideCircleTrigger(GameObject* circle, GameObject* tent, GameObject* cameraSpot) {
  // On this layer raycasts that respect it pass through the circle, so the zone does not stop a
  // shot aimed across it.
  circle->SetLayer(Constants::IgnoreRaycastLayer);
  auto* zone = circle->AddComponent<engine::SphereCollider>();
  zone->SetIsTrigger(true);
  zone->SetRadius(1.5f);
  // The sphere's centre is 1 above the ground, so its full radius of 1.5 is reached at that
  // height. On the ground it reaches about 1.12, the root of 1.5 squared minus 1 squared.
  zone->SetCenter({0.f, 1.f, 0.f});
  auto* sound = circle->AddComponent<engine::AudioSource>();
  sound->clip = SoundClips::Get("GuideCircle");
  sound->playOnAwake = false;
  auto* guide = circle->AddComponent<FireModePositionGuide>();
  // The guide is given both transforms here, so the circle, the tent and the camera spot must
  // belong to the same tent.
  guide->TentTransform = tent->transform();
  guide->CameraTransform = cameraSpot->transform();
}

FireModePositions* AddShelterSets(const MapLayout& layout) {
  auto* holder = Node("FireModePositions", nullptr)->AddComponent<FireModePositions>();
  int index = 0;
  for (const MapLayout::Part& part : layout.parts)
    for (const MapLayout::ShelterSet& s : part.shelter) {
      GameObject* g = Inactive(Node("ShelterSet" + std::to_string(index++), holder->gameObject()));
      auto* set = g->AddComponent<FireModePositionManager>();
      // Tents and guards are paired by index, so the set needs at least as many guards as tents.
      // Both lists grow once per turn, which keeps guard i beside tent i in the component too.
      for (std::size_t i = 0; i < s.tents.size(); ++i) {
        const MapLayout::Tent& t = s.tents[i];
        GameObject* tent = Node("Tent" + std::to_string(i + 1), g, t.position);
        // The order of creation fixes the child indices noted here; a node added to the tent
        // before these two would shift them.
        GameObject* cameraSpot = PoseNode("CameraSpot", tent, t.camera);     // child 0
        GameObject* circle = Inactive(Node("GuideCircle", tent, t.circle));  // child 1
        circle->AddComponent<engine::ParticleSystem>();
        AddGuideCircleTrigger(circle, tent, cameraSpot);
        set->ObjectsPOsition.push_back(tent);
        set->GuardsPositions.push_back(PoseNode("Guard" + std::to_string(i + 1), g, s.guards[i]));
      }
      set->PlayersInitTransform = PoseNode("PlayersInitTransform", g, s.player);
      holder->PositionsList.push_back(set);
    }
  return holder;
}

// Does not check whether the cut-scene is present; AddCutScenes does that before each call. With a
// null parent the places become a root object.
GameObject* AddCutScenePlaces(const std::string& name, GameObject* parent,
                              const MapLayout::CutScene& c) {
  GameObject* g = Node(name, parent);
  auto* places = g->AddComponent<RescueHostageThirdPersonPositions>();
  places->CameraTransform = PoseNode("CameraPosition", g, c.camera);
  places->ThirdPersonSoldiersTransform = PoseNode("SoldierPosition", g, c.soldier);
  for (std::size_t i = 0; i < c.hostages.size(); ++i)
    places->HostagesPositions.push_back(
        PoseNode("HostagePosition" + std::to_string(i + 1), g, c.hostages[i]));
  return g;
}

// One cut-scene place per part; on the industrial map the part loaded keeps its own.
void AddCutScenes(const MapLayout& layout) {
  // With several parts the places go under a common root whose setter holds one reference per
  // part; a part without a cut-scene leaves its reference unset. A map of one part has no setter,
  // and its places component sits directly on "ThirdPersonsPositions".
  if (layout.parts.size() > 1) {
    GameObject* both = Node("ThirdPersonsPositions", nullptr);
    auto* setter = both->AddComponent<IndustryMapThirdPersonsPositionSetter>();
    if (layout.parts[0].cutScene.present)
      setter->ThirdPersonsPositions1 =
          AddCutScenePlaces("ThirdPersonsPositions1", both, layout.parts[0].cutScene);
    if (layout.parts[1].cutScene.present)
      setter->ThirdPersonsPosition2 =
          AddCutScenePlaces("ThirdPersonsPositions2", both, layout.parts[1].cutScene);
    return;
  }
  if (!layout.parts.empty() && layout.parts[0].cutScene.present)
    AddCutScenePlaces("ThirdPersonsPositions", nullptr, layout.parts[0].cutScene);
}
}  // namespace

// The function captures nothing and builds the whole bot on the root it is given, so bots made
// from the template share no objects through it.
engine::Prefab MapScene::SniperBotTemplate() {
  return {"Bot1", [](GameObject& root) {
            root.SetTag(std::string(Constants::OpponentsTag));
            // The agent starts disabled, so it has to be enabled before it can steer the bot.
            root.AddComponent<engine::NavMeshAgent>()->SetEnabled(false);
            // Walks the map's own agent type.
            root.AddComponent<NavmeshAgentIdAssigner>();
            auto controller = std::make_shared<engine::AnimatorController>();
            // These flags are declared here but no transitions are added between the states, so
            // nothing in this setup links a flag to a state.
            for (const char* flag : {"walk", "idle", "shoot", "dead3"})
              controller->AddParameter(flag, engine::AnimatorControllerParameterType::Bool);
            controller->AddState("assault_guard_idle", 1.f, true);
            controller->AddState("assault_walk", 1.f, true);
            controller->AddState("assault_combat_idle", 1.f, true);
            for (const char* death : {"assault_death_A", "assault_death_B", "assault_death_C"})
              controller->AddState(death, kDeathLength);
            root.AddComponent<engine::Animator>()->SetController(controller);
            auto* clips = root.AddComponent<engine::Animation>();
            // Without this the sole clip, "death", could start playing on a living bot. Its
            // ClampForever mode holds the last pose once the clip has run out.
            clips->playAutomatically = false;
            clips->AddClip("death", kDeathLength, engine::WrapMode::ClampForever);
            root.AddComponent<engine::AudioSource>();
            auto* bot = root.AddComponent<SniperLevelBotsManager>();
            auto* fire = root.AddComponent<BotsShootController>();
            // Base and tip share one height and lie 0.2 apart along z, so the line from one to the
            // other is level and points straight ahead.
            fire->GunBase = Node("GunBase", &root, {0.f, kBotGunHeight, 0.f});
            fire->GunTip = Node("GunTip", &root, {0.f, kBotGunHeight, 0.2f});
            fire->LookAtDuringShoot = Node("LookAt", &root);

            // Body and head are separate colliders with separate tags, which lets a hit on the
            // head be told from one on the body.
            GameObject* body = Node("Body", &root);
            body->SetTag(std::string(Constants::OpponentsTag));
            auto* capsule = body->AddComponent<engine::CapsuleCollider>();
            capsule->SetCenter({0.f, kBotBodyCentre, 0.f});
            capsule->SetRadius(0.4f);
            capsule->SetHeight(1.8f);
            GameObject* head = Node("Head", &root, {0.f, kBotHeadHeight, 0.f});
            head->SetTag(std::string(Constants::OpponentsHead));
            head->AddComponent<engine::SphereCollider>()->SetRadius(0.2f);
            // The enlarged near-miss boxes on the snap layer.
            auto snap = [&](const char* name, std::string_view tag, float height,
                            const glm::vec3& size) {
              GameObject* z = Node(name, &root, {0.f, height, 0.f});
              z->SetTag(std::string(tag));
              z->SetLayer(Constants::SnapLayer);
              auto* box = z->AddComponent<engine::BoxCollider>();
              box->SetIsTrigger(true);
              box->SetSize(size);
              return box;
            };
            // The body box is 2 high around 0.9 and so covers -0.1 to 1.9; the head box covers
            // 1.25 to 2.05. They overlap between 1.25 and 1.9, so a ray through that band can meet
            // both. Each is 1.5 wide, against 0.8 for the body capsule.
            bot->BodySnapCollider = snap("BodySnap", Constants::OpponentsBodyForSnap,
                                         kBotBodyCentre, {1.5f, 2.f, 1.5f});
            bot->HeadSnapCollider = snap("HeadSnap", Constants::OpponentsHeadForSnap,
                                         kBotHeadHeight, {1.5f, 0.8f, 1.5f});

            // The bar, the question mark and the arrow are stacked at 2.2, 2.4 and 2.6, all clear
            // of the head's top at 1.85.
            GameObject* bar = Node("HealthBar", &root, {0.f, 2.2f, 0.f});
            bar->AddComponent<engine::Canvas>();
            bot->HealthSlider = bar->AddComponent<engine::Slider>();
            bot->PointerArrow = Inactive(Node("PointerArrow", &root, {0.f, 2.6f, 0.f}));
            GameObject* label = Node("QuestionMark", &root, {0.f, 2.4f, 0.f});
            label->AddComponent<engine::Canvas>();
            bot->ConfusedText = label->AddComponent<engine::Text>();
            bot->QuestionMarkCanvas = label;
            // A bot not placed is no target: it waits hidden until a route is handed to it.
            root.SetActive(false);
          }};
}

namespace {
using Unused = std::vector<engine::Ref<GameObject>>;

// The manager keeps the template for further bots and also gets a first bot made from it, so both
// have the same build. That bot stays hidden even when the root is shown, because the template
// switches its own root off.
GameObject* AddSniperRoot(const Unused& unused) {
  GameObject* sniper = Inactive(Node("SniperModeObjects", nullptr));
  auto* manager = sniper->AddComponent<SniperLevelManager>();
  manager->BotTemplate = MapScene::SniperBotTemplate();
  GameObject* bots = Node("SniperBots", sniper);
  manager->Bot1 = engine::Instantiate(manager->BotTemplate, bots->transform());
  manager->Bot1->SetName("Bot1");
  GameObject* sniperHud = Node("SniperHud", sniper);
  scenes::MakePanelCanvas(*sniperHud, 5);
  manager->PlayersKills = scenes::MakeLabel("PlayersKills", *sniperHud, {0.f, 480.f}, "0/0");
  // The same list goes to the safeguard level; the rescue root is built without it.
  manager->ObjectsToSetFalseForThisMode = unused;
  scenes::AddSniperTutorial(*sniper);

  return sniper;
}

GameObject* AddRescueRoot() {
  GameObject* rescue = Inactive(Node("RescueHostessModeObjects", nullptr));
  auto* level = rescue->AddComponent<RescueHostessLevel>();
  level->TutorialScript = rescue->AddComponent<HostageRescueTutorial>();
  scenes::AddHostageTutorial(*rescue, *level->TutorialScript);
  GameObject* hostages = Node("Hostages", rescue);
  // Pointers to the three fields let one loop fill them in order. The array and the loop's count
  // of 3 must agree.
  engine::Ref<GameObject>* slots[] = {&level->Hostess1, &level->Hostess2, &level->Hostess3};
  for (int i = 0; i < 3; ++i) {
    GameObject* h = Inactive(Node("Hostage" + std::to_string(i + 1), hostages));
    h->SetTag("hostage");
    auto* capsule = h->AddComponent<engine::CapsuleCollider>();
    capsule->SetCenter({0.f, kHostageHeight * 0.5f, 0.f});
    capsule->SetRadius(0.35f);
    capsule->SetHeight(kHostageHeight);
    auto* agent = h->AddComponent<engine::NavMeshAgent>();
    // Disabled like the bots' agents; a hostage's agent must be enabled before it can lead him
    // anywhere.
    agent->SetEnabled(false);
    auto* clips = h->AddComponent<engine::Animation>();
    clips->AddClip("idle", 1.f, engine::WrapMode::Loop);
    engine::AnimationState& run =
        clips->AddClip("NewRun", kHostageRunLength, engine::WrapMode::Loop);
    // The events name their handlers by plain text, so the compiler will not notice if a handler
    // is renamed and these strings are not.
    run.AddEvent(kHostageStep1, "PlayFootstep1");
    run.AddEvent(kHostageStep2, "PlayFootstep2");
    clips->AddClip("death", kDeathLength, engine::WrapMode::ClampForever);
    h->AddComponent<engine::AudioSource>();
    auto* hostage = h->AddComponent<HostessController>();
    hostage->FootStep1 = SoundClips::Get("Footstep1");
    hostage->FootStep2 = SoundClips::Get("Footstep2");
    *slots[i] = h;
  }
  // The guard comes from the general soldier prefab and becomes the prison guard through the
  // fields set below. They are set before he is hidden, and are skipped if the prefab has no
  // MonsterController.
  GameObject* guard = engine::Instantiate(SoldierPrefab::Make(), rescue->transform());
  guard->SetName("PrisonGuard");
  if (auto* soldier = guard->GetComponent<MonsterController>()) {
    soldier->IsGuardForHostessLevel = true;
    soldier->Team = std::string(Constants::OpponentsTeam);
  }
  guard->SetActive(false);
  level->GuardEnemy = guard;

  GameObject* rescueHud = Node("RescueHud", rescue);
  scenes::MakePanelCanvas(*rescueHud, 5);
  // The two labels stay active inside a hidden group, so switching on the group shows both at
  // once.
  GameObject* typeGroup = Node("GameTypeGroup", rescueHud);
  level->GameType = scenes::MakeLabel("GameType", *typeGroup, {0.f, 500.f});
  level->AutoShootInfo = scenes::MakeLabel("AutoShootInfo", *typeGroup, {0.f, 460.f});
  typeGroup->SetActive(false);
  // The button is bound to the level's method by its name as text, so the spelling has to match
  // the method exactly.
  level->OpenPrisionButton = Inactive(
      scenes::MakeButton("OpenPrisionButton", *rescueHud, {0.f, -300.f}, level, "OpenPrisionGate")
          ->gameObject());
  GameObject* pointer = Inactive(Node("DistanceAndDirectionShower", rescueHud));
  auto* show = pointer->AddComponent<HostessModeShowDistance>();
  show->DistanceToDest = scenes::MakeLabel("Distance", *pointer, {0.f, 420.f});
  show->DirectionShowerImage =
      scenes::MakeImage("Arrow", *pointer, {0.f, 380.f}, {60.f, 60.f})->transform();
  // Reads the first hostage's transform, so it must come after the loop that fills the slots;
  // before it, Hostess1 would be empty.
  show->Hostess = level->Hostess1->transform();
  level->DistanceAndDirectionShower = pointer;
  level->DirectionShowerArrow3D = Inactive(Node("DirectionArrow3D", rescue));

  // The success cut-scene: the soldier figure, its camera, the fade and the message.
  GameObject* view = Node("ThirdPersonView", rescue);
  auto* cutScene = view->AddComponent<RescueHostageThirdPersonViewAfterRescued>();
  view->AddComponent<engine::AudioSource>()->clip = SoundClips::Get("MissionSuccessful");
  cutScene->ThirdPersonSoldier = Inactive(Node("ThirdPersonSoldier", view));
  auto* camera = Node("ThirdPersonCamera", view)->AddComponent<engine::Camera>();
  camera->SetEnabled(false);
  cutScene->ThirdPersonCamera = camera;
  GameObject* fade = Node("CutSceneCanvas", view);
  scenes::MakePanelCanvas(*fade, 50);
  engine::Image* black = scenes::MakeImage("BlackOutImage", *fade, {0.f, 0.f}, {1920.f, 1080.f});
  // All four components are zero, so the image starts fully transparent. Its colour is already
  // black, so raising alpha alone darkens the screen.
  black->color = glm::vec4(0.f);
  // The fade covers the screen for the whole level: it must not take the touches meant for the
  // controls and buttons under it.
  black->raycastTarget = false;
  cutScene->BlackOutImage = black;
  cutScene->SuccessfulText =
      Inactive(scenes::MakeLabel("SuccessfulText", *fade, {0.f, 0.f},
                                 CountryToLanguageMapper::Localized("MISSION SUCCESSFUL"))
                   ->gameObject());

  return rescue;
}

// Here the mode labels are placed straight on the HUD canvas without a hidden group, so they are
// active as soon as the root is.
GameObject* AddSafeguardRoot(const Unused& unused) {
  GameObject* safeguard = Inactive(Node("SafeGuardModeObjects", nullptr));
  auto* base = safeguard->AddComponent<SafeGuardLevel>();
  GameObject* baseHud = Node("SafeGuardHud", safeguard);
  scenes::MakePanelCanvas(*baseHud, 5);
  base->GameType = scenes::MakeLabel("GameType", *baseHud, {0.f, 500.f});
  base->AutoshootInfo = scenes::MakeLabel("AutoshootInfo", *baseHud, {0.f, 460.f});
  // Above the shoot button, clear of it and of the aim button: a shot must never sit him down.
  engine::Button* sit =
      scenes::MakeButton("SitButton", *baseHud, {690.f, 290.f}, base, "SitPressed");
  Inactive(Node("SitHint", sit->gameObject()));  // child 0: the pulsing hint
  // The button is still at first: the hint is inactive and the animator disabled, and both must be
  // switched on for the pulse to be seen.
  auto pulse = std::make_shared<engine::AnimatorController>();
  pulse->AddState("Pulse", 1.f, true);
  auto* pulser = sit->gameObject()->AddComponent<engine::Animator>();
  pulser->SetController(pulse);
  pulser->SetEnabled(false);
  base->SitButton = sit;
  base->ObjectsToSetFalse = unused;
  scenes::AddSafeguardTutorial(*safeguard);

  return safeguard;
}
}  // namespace

// The returned holders are not kept and no root is given a reference to them; the holders live on
// as root objects of the scene.
void MapScene::AddMissionRoots(const MapLayout& layout) {
  AddSniperSets(layout);
  AddSafeguardSets(layout);
  AddHostageSets(layout);
  AddShelterSets(layout);
  AddCutScenes(layout);

  // Objects a mission does not use, switched off by it one frame after it starts.
  Unused unused;
  // Either object may be absent, and then the list is simply shorter. This search must come before
  // the sniper and safeguard roots are made, as they are given the list while being built.
  if (auto* kits = engine::FindObjectOfType<HealthObjectsGetter>())
    unused.push_back(kits->gameObject());
  if (auto* marker = engine::FindObjectOfType<MapObjectGettter>())
    unused.push_back(marker->gameObject());

  GameObject* sniper = AddSniperRoot(unused);
  GameObject* rescue = AddRescueRoot();
  GameObject* safeguard = AddSafeguardRoot(unused);
  GameObject* shelter = scenes::AddShelterRoot();

  // The map scene's start hands the roots to the level set-up, which shows the level's one.
  GameObject* bridgeObject = GameObject::Find("GameComponentsBridge");
  // Build has normally made the bridge by now, and it is reused so that its sun, kits, drums and
  // start point stay bound. Making the object or the component when absent lets this method also
  // run on a scene without one.
  if (!bridgeObject) bridgeObject = Node("GameComponentsBridge", nullptr);
  auto* bridge = bridgeObject->GetComponent<BringGameComponents>();
  if (!bridge) bridge = bridgeObject->AddComponent<BringGameComponents>();
  bridge->SniperObject = sniper;
  bridge->RescueHostessObject = rescue;
  bridge->SafeGuardObject = safeguard;
  bridge->ExplosionObject = shelter;
}
