#include "scenes/MatchSetPrefab.h"

#include <memory>

#include "combat/CameraHolderShutController.h"
#include "combat/CameraShakeScriptTorvik.h"
#include "combat/CampaignModeEnemyHit.h"
#include "combat/FPSController.h"
#include "combat/JoyStickTouchManager.h"
#include "combat/MinimizeRotation.h"
#include "combat/MonsterController.h"
#include "combat/PlayerBoyController.h"
#include "combat/PlayerDeadManager.h"
#include "combat/PlayersHealthManager.h"
#include "core/GunCatalogueData.h"
#include "core/NewGunsUnlockDetails.h"
#include "engine/Engine.h"
#include "engine/presentation/Animator.h"
#include "engine/presentation/AnimatorController.h"
#include "engine/presentation/AudioClip.h"
#include "engine/presentation/Camera.h"
#include "engine/presentation/Material.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "frontend/PurchaseBeforeGameplayManager.h"
#include "match/AchievementPanelControler.h"
#include "match/CreateRainRippleAndFlow.h"
#include "match/FeaturesAccordingToLevel.h"
#include "match/GameFinishedManager.h"
#include "match/GameManager.h"
#include "match/GameModeManager.h"
#include "match/LevelDifficultyData.h"
#include "match/LevelDifficultyManager.h"
#include "match/LevelManagerGamePlay.h"
#include "match/MobilePostProcessing.h"
#include "match/PostProcessingEffect.h"
#include "match/StartGamePlayManager.h"
#include "match/UIManagerGameplay.h"
#include "match/ValuesForPostProcessingSetter.h"
#include "match/WinnerDisplayManager.h"
#include "scenes/BriefingPrefab.h"
#include "scenes/ClockPrefab.h"
#include "scenes/CombatHudPrefab.h"
#include "scenes/EndPanelsPrefab.h"
#include "scenes/GrenadePrefab.h"
#include "scenes/GunTemplatesPrefab.h"
#include "scenes/HudCountersPrefab.h"
#include "scenes/ImpactEffectsPrefab.h"
#include "scenes/MatchSetServices.h"
#include "scenes/MatchSoundPrefabs.h"
#include "scenes/PanelWidgets.h"
#include "scenes/PlayerRigData.h"
#include "scenes/PresentationData.h"
#include "scenes/PurchasePanelPrefab.h"
#include "scenes/SoldierPrefab.h"
#include "scenes/TouchControlsPrefab.h"
#include "scenes/UserRigPrefab.h"

namespace scenes {

namespace {
constexpr int kHudSorting = 5;

engine::GameObject* Find(engine::GameObject& root, std::string_view name) {
  for (engine::Transform* t : root.GetComponentsInChildren<engine::Transform>(true))
    if (t->gameObject()->name() == name) return t->gameObject();
  return nullptr;
}

std::shared_ptr<engine::Material> Colour(std::string_view name) {
  auto m = std::make_shared<engine::Material>("Standard");
  m->name = std::string(name);
  return m;
}

GameManager* BuildContext(engine::GameObject& context, const PresentationData& look,
                          const PlayerRigData& rigData) {
  auto* modes = context.AddComponent<GameModeManager>();
  modes->Soldier = SoldierPrefab::Presented(look);
  modes->GreenMaterial = Colour("GreenMaterial");
  modes->RedMaterial = Colour("RedMaterial");
  modes->PlayersMaterials = Colour("PlayersMaterials");
  modes->EnemyMaterial = Colour("EnemyMaterial");
  auto* game = context.AddComponent<GameManager>();
  game->GrenadePrefab = GrenadePrefab::Make(rigData);
  context.AddComponent<LevelManagerGamePlay>();
  LevelDifficultyData::Load().Apply(*context.AddComponent<LevelDifficultyManager>());
  context.AddComponent<FeaturesAccordingToLevel>();
  GunCatalogueData guns = GunCatalogueData::Load();
  GunTemplatesPrefab::Attach(guns.guns, rigData, &look);
  guns.Apply(*context.AddComponent<NewGunsUnlockDetails>());
  context.AddComponent<PlayersHealthManager>();
  context.AddComponent<PlayerDeadManager>();
  // A campaign hit goes through the router: without it no campaign shot would count.
  context.AddComponent<CampaignModeEnemyHit>();
  return game;
}

engine::GameObject* Place(const engine::Prefab& prefab, engine::GameObject& parent);

// The main camera's animator: at rest, or one of the two thunder flashes, each lighting the rain
// on the lens as it starts and putting it out as it ends.
std::shared_ptr<engine::AnimatorController> ThunderFlashes(const PresentationData& look) {
  auto controller = std::make_shared<engine::AnimatorController>();
  controller->AddState("Idle", 1.f, true);
  const std::string_view flashes[] = {CreateRainRippleAndFlow::kThunderInCamera,
                                      CreateRainRippleAndFlow::kThunderInCamera2};
  for (std::size_t i = 0; i < 2; ++i) {
    const std::string name(flashes[i]);
    engine::AnimatorState& state = controller->AddState(name, look.ThunderFlashes[i].length);
    state.events.push_back({0.f, "SetLightningIntensity", look.ThunderFlashes[i].peak});
    state.events.push_back({1.f, "SetLightningIntensity", 1.f});
    controller->baseLayer().transitions.push_back({name, "Idle", {}, 1.f});
  }
  return controller;
}

UIManagerGameplay* BuildHud(engine::GameObject& hud, engine::GameObject& context,
                            const PresentationData& look) {
  MakePanelCanvas(hud, kHudSorting);
  auto* ui = hud.AddComponent<UIManagerGameplay>();
  ui->PlayersKills = MakeLabel("PlayersKills", hud, {-120.f, 480.f}, "0");
  ui->OpponenetsKills = MakeLabel("OpponentsKills", hud, {120.f, 480.f}, "0");
  ui->HealthKitButton =
      MakeButton("HealthKitButton", hud, {-700.f, 100.f},
                 context.GetComponent<PlayersHealthManager>(), "UseHealthKitPressed")
          ->gameObject();
  // The crosshair and auto-shoot, hit marks, opponent pointers, the kill feed and banners.
  Place(CombatHudPrefab::Make(look), hud);
  // The respawn countdown, the campaign's kills and lives, the earnings notice.
  Place(HudCountersPrefab(), hud);
  for (const char* hidden :
       {"LastRemainingSoldiersDirection", "ExitGameConfirmation", "BlackScreenFader"})
    MakeRect(hidden, hud, {0.f, 0.f}, {10.f, 10.f})->gameObject()->SetActive(false);
  ui->LastRemainingSoldiersDirectionObject = Find(hud, "LastRemainingSoldiersDirection");
  // The opponent pointers show from the end of spawning, with the living opponents of then.
  if (engine::GameObject* pointers = Find(hud, "Pointers"))
    pointers->transform()->SetParent(ui->LastRemainingSoldiersDirectionObject->transform(), false);
  ui->ExitGameConfirmation = Find(hud, "ExitGameConfirmation");
  return ui;
}

// A placed piece keeps its prefab's name, which the autopilot and the report read.
engine::GameObject* Place(const engine::Prefab& prefab, engine::GameObject& parent) {
  engine::GameObject* g = engine::Instantiate(prefab, parent.transform());
  g->SetName(prefab.name);
  return g;
}

// The campaign's briefing over the map, hidden until a campaign level waits on it: its start
// button lets the match begin.
void Build(engine::GameObject& root) {
  const PresentationData look = PresentationData::Load();
  const PlayerRigData rigData = PlayerRigData::Load();
  engine::GameObject* context = engine::GameObject::Create("MatchContext", root.transform());
  GameManager* game = BuildContext(*context, look, rigData);
  auto* start = engine::GameObject::Create("StartGamePlay", root.transform())
                    ->AddComponent<StartGamePlayManager>();
  // The soldier template's own shot, as every bot carries it.
  start->BotsGunsSound = {engine::AudioClip::Create("botshot", 0.2f)};
  engine::GameObject* hudObject = engine::GameObject::Create("HUD", root.transform());
  UIManagerGameplay* hud = BuildHud(*hudObject, *context, look);
  PlaceMatchServices(root, *hudObject, *hud);

  engine::GameObject* controls = Place(TouchControlsPrefab::Make(rigData), root);
  engine::GameObject* rig = Place(UserRigPrefab::Make(rigData), root);
  // The controls reach the HUD and the match through their instances; this set is not active
  // yet, so they are named here.
  UIManagerGameplay::Instance = hud;
  GameManager::Instance = game;
  UserRigPrefab::WireControls(*rig, *controls);
  auto* user = rig->GetComponent<MonsterController>();
  hud->Player = user;
  hud->PlayersFpsController = rig->GetComponent<Ostrel::FPSController>();
  hud->JoystickCanvas = Find(*controls, "JoystickArea");
  hud->ControllerButtonsCanvas = controls;
  hud->GunSelectionPanel = Find(*controls, "WeaponSelectionPanel");
  if (auto* facade = rig->GetComponent<PlayerBoyController>()) {
    // Each hit shows blood over the screen, from a few reused copies.
    if (engine::GameObject* layer = Find(*hudObject, "ScreenBlood"))
      facade->BloodShowingCanvas = layer->transform();
    facade->ScreenBloodImage = CombatHudPrefab::ScreenBlood();
  }
  if (engine::GameObject* camera = Find(*rig, "Main Camera")) {
    hud->MainCamera = camera->GetComponent<engine::Camera>();
    // The camera's feedback: the (still) shake, and the rain running down the lens.
    auto* shake = camera->AddComponent<CameraShakeScriptTorvik>();
    shake->camTransform = camera->transform();
    shake->CameraHolderObject = Find(*rig, "CameraHolder");
    hud->RainDropMaterial = engine::Material::Create("RainDrops");
    camera->AddComponent<PostProcessingEffect>();
    // The thunder's flashes light the rain on the lens.
    camera->AddComponent<engine::Animator>()->SetController(ThunderFlashes(look));
    // The map's look: the map scene's reference settings, copied when the camera starts.
    camera->AddComponent<MobilePostProcessing>();
    camera->AddComponent<ValuesForPostProcessingSetter>();
  }
  if (engine::GameObject* holder = Find(*rig, "CameraHolder"))
    holder->AddComponent<CameraHolderShutController>();
  if (engine::GameObject* arms = Find(*rig, "Arms")) arms->AddComponent<MinimizeRotation>();
  game->Player = rig;
  game->JoystickCanvas = controls;
  game->ControlButtonsObject = controls;
  game->AllPlayersList.emplace_back(user);
  context->GetComponent<GameModeManager>()->Player = rig;
  context->GetComponent<PlayersHealthManager>()->PlayersMonsterController = user;
  context->GetComponent<PlayerDeadManager>()->GrenadeButton = Find(*controls, "GrenadeThrowButton");

  Place(ClockPrefab(), root);
  engine::GameObject* end = Place(EndPanelsPrefab(), root);
  auto* finish = end->GetComponent<GameFinishedManager>();
  finish->PlayerObject = rig;
  finish->PlayersObject = rig;
  finish->CanvasMain = hudObject;
  finish->ControlButtonsCanvas = controls;
  finish->JoyStickCanvas = Find(*controls, "JoystickArea");
  end->GetComponent<WinnerDisplayManager>()->PlayersObject = rig;
  if (auto* rewards = end->GetComponentInChildren<AchievementPanelControler>(true))
    rewards->Player = user;

  engine::GameObject* purchase = Place(PurchasePanelPrefab(), root);
  purchase->GetComponent<PurchaseBeforeGameplayManager>()->BlackScreenFader =
      Find(*hudObject, "BlackScreenFader");
  start->PurchaseBeforeGameplayPanel = purchase;
  start->StoryModePanel = Place(BriefingPrefab(), root);

  Place(MatchSoundPrefabs::AudioManagerPrefab(), root);
  Place(MatchSoundPrefabs::Announcer(), root);
  Place(MatchSoundPrefabs::NarrationPanel(), root);
  Place(MatchSoundPrefabs::LoadingOverlay(), root);
  // The hit effects, bullet holes and blood, pooled for the match.
  Place(ImpactEffectsPrefab::Make(look), root);
}
}  // namespace

engine::Prefab MatchSetPrefab() {
  return {"MatchSet", [](engine::GameObject& root) {
            root.SetActive(false);
            Build(root);
          }};
}

}  // namespace scenes
