#include "scenes/MatchSetPrefab.h"

#include <memory>

#include "combat/AutoShootManager.h"
#include "combat/FPSController.h"
#include "combat/JoyStickTouchManager.h"
#include "combat/MonsterController.h"
#include "combat/PlayerDeadManager.h"
#include "combat/PlayersHealthManager.h"
#include "combat/PointerImageManager.h"
#include "combat/WhoKillsWhomDisplay.h"
#include "core/GunCatalogueData.h"
#include "core/NewGunsUnlockDetails.h"
#include "engine/Engine.h"
#include "engine/presentation/AudioClip.h"
#include "engine/presentation/Camera.h"
#include "engine/presentation/Material.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "frontend/PurchaseBeforeGameplayManager.h"
#include "match/AchievementPanelControler.h"
#include "match/FeaturesAccordingToLevel.h"
#include "match/GameFinishedManager.h"
#include "match/GameManager.h"
#include "match/GameModeManager.h"
#include "match/LevelDifficultyData.h"
#include "match/LevelDifficultyManager.h"
#include "match/LevelManagerGamePlay.h"
#include "match/StartGamePlayManager.h"
#include "match/UIManagerGameplay.h"
#include "match/WinnerDisplayManager.h"
#include "scenes/ClockPrefab.h"
#include "scenes/EndPanelsPrefab.h"
#include "scenes/GunTemplatesPrefab.h"
#include "scenes/MatchSetServices.h"
#include "scenes/MatchSoundPrefabs.h"
#include "scenes/PanelWidgets.h"
#include "scenes/PlayerRigData.h"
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

GameManager* BuildContext(engine::GameObject& context) {
  auto* modes = context.AddComponent<GameModeManager>();
  modes->Soldier = SoldierPrefab::Make();
  modes->GreenMaterial = Colour("GreenMaterial");
  modes->RedMaterial = Colour("RedMaterial");
  modes->PlayersMaterials = Colour("PlayersMaterials");
  modes->EnemyMaterial = Colour("EnemyMaterial");
  auto* game = context.AddComponent<GameManager>();
  context.AddComponent<LevelManagerGamePlay>();
  LevelDifficultyData::Load().Apply(*context.AddComponent<LevelDifficultyManager>());
  context.AddComponent<FeaturesAccordingToLevel>();
  GunCatalogueData guns = GunCatalogueData::Load();
  GunTemplatesPrefab::Attach(guns.guns);
  guns.Apply(*context.AddComponent<NewGunsUnlockDetails>());
  context.AddComponent<PointerImageManager>();
  context.AddComponent<AutoShootManager>();
  context.AddComponent<PlayersHealthManager>();
  context.AddComponent<PlayerDeadManager>();
  return game;
}

UIManagerGameplay* BuildHud(engine::GameObject& hud, engine::GameObject& context) {
  MakePanelCanvas(hud, kHudSorting);
  auto* ui = hud.AddComponent<UIManagerGameplay>();
  ui->PlayersKills = MakeLabel("PlayersKills", hud, {-120.f, 480.f}, "0");
  ui->OpponenetsKills = MakeLabel("OpponentsKills", hud, {120.f, 480.f}, "0");
  ui->HealthKitButton =
      MakeButton("HealthKitButton", hud, {-700.f, 100.f},
                 context.GetComponent<PlayersHealthManager>(), "UseHealthKitPressed")
          ->gameObject();
  MakeRect("KillFeed", hud, {700.f, 400.f}, {400.f, 200.f})
      ->gameObject()
      ->AddComponent<WhoKillsWhomDisplay>();
  for (const char* hidden :
       {"LastRemainingSoldiersDirection", "ExitGameConfirmation", "BlackScreenFader"})
    MakeRect(hidden, hud, {0.f, 0.f}, {10.f, 10.f})->gameObject()->SetActive(false);
  ui->LastRemainingSoldiersDirectionObject = Find(hud, "LastRemainingSoldiersDirection");
  ui->ExitGameConfirmation = Find(hud, "ExitGameConfirmation");
  return ui;
}

// A placed piece keeps its prefab's name, which the autopilot and the report read.
engine::GameObject* Place(const engine::Prefab& prefab, engine::GameObject& parent) {
  engine::GameObject* g = engine::Instantiate(prefab, parent.transform());
  g->SetName(prefab.name);
  return g;
}

void Build(engine::GameObject& root) {
  engine::GameObject* context = engine::GameObject::Create("MatchContext", root.transform());
  GameManager* game = BuildContext(*context);
  auto* start = engine::GameObject::Create("StartGamePlay", root.transform())
                    ->AddComponent<StartGamePlayManager>();
  // The soldier template's own shot, as every bot carries it.
  start->BotsGunsSound = {engine::AudioClip::Create("botshot", 0.2f)};
  engine::GameObject* hudObject = engine::GameObject::Create("HUD", root.transform());
  UIManagerGameplay* hud = BuildHud(*hudObject, *context);
  PlaceMatchServices(root, *hudObject, *hud);

  const PlayerRigData rigData = PlayerRigData::Load();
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
  if (engine::GameObject* camera = Find(*rig, "Main Camera"))
    hud->MainCamera = camera->GetComponent<engine::Camera>();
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

  Place(MatchSoundPrefabs::AudioManagerPrefab(), root);
  Place(MatchSoundPrefabs::Announcer(), root);
  Place(MatchSoundPrefabs::NarrationPanel(), root);
  Place(MatchSoundPrefabs::LoadingOverlay(), root);
}
}  // namespace

engine::Prefab MatchSetPrefab() {
  return {"MatchSet", [](engine::GameObject& root) {
            root.SetActive(false);
            Build(root);
          }};
}

}  // namespace scenes
