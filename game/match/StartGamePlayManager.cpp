/*
 * Takes a match from scene start to full teams in one coroutine. Start readies the difficulty and
 * the name pools, then StartGame hides the user, waits for the panels, shows the user again and
 * spawns the soldiers one at a time. WaitForGameToStart is the gate the panels share: the
 * coroutine raises it and looks at it once a frame until it is cleared. The pools must be filled
 * before the coroutine starts and the agent type chosen before the first spawn, because
 * SpawnSoldier uses both.
 */
#include "match/StartGamePlayManager.h"

#include <exception>

#include "combat/MonsterController.h"
#include "combat/PlayerBoyController.h"
#include "core/AudioManager.h"
#include "core/Constants.h"
#include "core/Debugger.h"
#include "engine/Engine.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/presentation/MeshRenderer.h"
#include "engine/presentation/SkinnedMeshRenderer.h"
#include "engine/storage/Prefs.h"
#include "frontend/MatchMakingNameFetcher.h"
#include "match/CalculateAndSetAverageFrameRate.h"
#include "match/FeaturesAccordingToLevel.h"
#include "match/GameManager.h"
#include "match/GameModeManager.h"
#include "match/LevelDesigner.h"
#include "match/LevelDifficultyManager.h"
#include "match/LevelManagerGamePlay.h"
#include "match/MapPartsManager.h"
#include "match/RainAndSnowModeManagerGameStarter.h"
#include "match/UIManagerGameplay.h"
#include "platform/Services.h"
#include "platform/localization/ILocalization.h"
#include "services/FireBaseEventsManagerTorvik.h"
#include "services/ShowAdOnButtonClickMainMenu.h"

bool StartGamePlayManager::WaitForGameToStart = true;

namespace {
// The callback closes the gate again, so a value left by an earlier match does not carry over.
const bool registered =
    engine::ProcessStatics::Register([] { StartGamePlayManager::WaitForGameToStart = true; });

bool IsCampaign() {
  return GameModeManager::GameMode == Constants::GameModeCampaign;
}
bool IsTeamMatch() {
  return GameModeManager::GameMode == Constants::GameMode4vs4;
}
// The mode is tested as well, so a level type left from an earlier campaign level has no effect on
// a team match.
bool LevelTypeIs(std::string_view type) {
  return IsCampaign() && LevelDesigner::CurrentLevelType == type;
}

void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

void TagCollider(const engine::Ref<engine::Collider>& collider, std::string_view tag) {
  if (collider) collider->gameObject()->SetTag(std::string(tag));
}

void LogNamePool(std::string_view code) {
  if (code == "my") Debugger::Log("selecting burmese names");
  if (code == "uz") Debugger::Log("selecting uzbek names");
}

// Takes a random name out of the pool, so it cannot come up again unless the pool lists it twice.
// The pool must not be empty, which both callers check first. Drawing index 1 from three names
// leaves the first and the third.
std::string Draw(std::vector<std::string>& pool) {
  auto at = static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(pool.size())));
  std::string name = std::move(pool[at]);
  pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(at));
  return name;
}
}  // namespace

const engine::MethodTable* StartGamePlayManager::Methods() const {
  static const engine::MethodTable table =
      engine::MethodTable().Add("StartGamePlayPressedFromInfoPanel",
                                &StartGamePlayManager::StartGamePlayPressedFromInfoPanel);
  return &table;
}

void StartGamePlayManager::Awake() {
  WaitForGameToStart = true;
}

void StartGamePlayManager::Start() {
  // The next start of a match from the menus shows an interstitial first.
  ShowAdOnButtonClickMainMenu::ShowAdBeforeGameStart = true;
  // The pools are refilled further down from the language's lists; clearing them first drops names
  // left over from before.
  PlayersName.clear();
  OpponentsName.clear();
  if (IsCampaign()) {
    if (auto* level = LevelManagerGamePlay::GetInstance())
      level->SetCurrentLevel(LevelDesigner::CurrentLevelNumberValue);
    // The level screens set the difficulty on a manager the menu does not have: the match's
    // own takes the level's record here, or every value would stay zero (a user of no health).
    if (auto* difficulty = LevelDifficultyManager::GetInstance()) {
      if (const auto* record = LevelDesigner::CurrentLevelDetails.get())
        difficulty->SetLevelsDifficultyValues(*record);
      difficulty->SetValuesForThisLevelwWhileGameStarts();
    }
    FireBaseEventsManagerTorvik::CampaignModeLevelStarted(LevelDesigner::CurrentLevelNumberValue);
  } else if (IsTeamMatch()) {
    if (auto* game = GameManager::GetInstance()) game->Set4vs4Difficulties();
    FireBaseEventsManagerTorvik::FourVsFourStarted();
    FireBaseEventsManagerTorvik::MapSelected(MapPartsManager::CurrentMap);
  }
  const std::string code =
      platform::Services::Get<platform::ILocalization>().CurrentLanguage().code;
  LogNamePool(code);
  // The first list of the pair names the user's side, the second the opponents.
  auto pools = Constants::NamePools(code);
  PlayersName = std::move(pools.first);
  OpponentsName = std::move(pools.second);
  StartCoroutine(StartGame());
}

// Clearing the gate lets StartGame go on at its next look, one frame later at most.
void StartGamePlayManager::StartGamePlayPressedFromInfoPanel() {
  Show(StoryModePanel, false);
  WaitForGameToStart = false;
}

// Once the pool is used up the name is built from _nextOpponentIndex, which SpawnSoldier sets just
// before the call: index 7 gives "Soldier 7".
std::string StartGamePlayManager::GetNextOpponentsName() {
  if (OpponentsName.empty()) return "Soldier " + std::to_string(_nextOpponentIndex);
  return Draw(OpponentsName);
}

std::string StartGamePlayManager::GetNextPlayersName() {
  if (PlayersName.empty()) return "Soldier";
  return Draw(PlayersName);
}

int StartGamePlayManager::GetAgenTypeIDByName(std::string_view agentTypeName) const {
  return engine::NavMesh::GetAgentTypeID(agentTypeName);
}

// A map that matches none of the four leaves _agentId as it was. The result is handed to the
// soldiers' agents in SpawnSoldier, so this has to run before the spawn loops.
void StartGamePlayManager::SetAgentIdForMap() {
  const std::string& map = MapPartsManager::CurrentMap;
  if (map == Constants::IndustrialMap)
    _agentId = GetAgenTypeIDByName(_industrialAgent);
  else if (map == Constants::DirtMap)
    _agentId = GetAgenTypeIDByName(_dirtMapAgent);
  else if (map == Constants::WinterMap)
    _agentId = GetAgenTypeIDByName(_winterMapAgent);
  else if (map == Constants::SciFiMap)
    _agentId = GetAgenTypeIDByName(_scifiAgent);
}

// The order of the whole start: weather and features, panels, user, clock, team mates, opponents.
// It is spread over many frames, so managers are looked up again where they are needed instead of
// being held across the waits.
engine::Coroutine StartGamePlayManager::StartGame() {
  auto* game = GameManager::GetInstance();
  // Held through the waits so that the object hidden here is the same one shown after the panels.
  engine::Ref<engine::GameObject> user = game ? game->Player : engine::Ref<engine::GameObject>();
  Show(user, false);

  // The sci-fi map gets no weather call; a team match there is reported as an event instead.
  if (MapPartsManager::CurrentMap != Constants::SciFiMap) {
    if (auto* weather = RainAndSnowModeManagerGameStarter::GetInstance())
      weather->SetRainOrSnowMode();
  } else if (IsTeamMatch()) {
    FireBaseEventsManagerTorvik::LogCustomEvent("Scifi_map_played");
  }

  // The count is read before it is raised, so the features see the number of earlier starts: 0 in
  // the first match.
  const int matchesStarted = engine::Prefs::GetInt(std::string(MatchesStartedPrefs), 0);
  if (auto* features = FeaturesAccordingToLevel::GetInstance())
    features->SetFeatures(matchesStarted);

  if (IsCampaign()) {
    Show(StoryModePanel, true);
    // The gate is raised again for each panel. Without this the press that closed one panel would
    // also let the next one through.
    WaitForGameToStart = true;
    while (WaitForGameToStart) co_await engine::NextFrame{};
    const auto* level = LevelDesigner::CurrentLevelDetails.get();
    const bool firstOfType = level && level->IsFirstLevelOfThisType;
    // Sniper levels and the first level of a type skip the purchase panel. With no level record
    // firstOfType is false, so the panel is shown.
    if (!LevelTypeIs(LevelDesigner::SniperMode) && !firstOfType) {
      Show(PurchaseBeforeGameplayPanel, true);
      WaitForGameToStart = true;
      while (WaitForGameToStart) co_await engine::NextFrame{};
    }
  } else if (IsTeamMatch()) {
    Show(PurchaseBeforeGameplayPanel, true);
    WaitForGameToStart = true;
    while (WaitForGameToStart) co_await engine::NextFrame{};
  }

  // Reached only after the last gate has opened, so a start that never gets past the panels is not
  // counted.
  engine::Prefs::SetInt(std::string(MatchesStartedPrefs), matchesStarted + 1);
  Show(user, true);
  co_await engine::NextFrame{};

  // Safeguard levels start without this reload.
  if (!LevelTypeIs(LevelDesigner::SafeGuardMode)) {
    // A failed reload must not keep the match from starting.
    try {
      if (auto* body = PlayerBoyController::GetInstance()) body->ReloadGun();
    } catch (const std::exception&) {
    }
  }
  co_await engine::WaitForSeconds{1.f};

  SetAgentIdForMap();
  // This starts the clock and the time in which enemies hold their fire. Both run on during the
  // spawning below, which waits kSpawnGap after each soldier.
  if (auto* hud = UIManagerGameplay::GetInstance()) hud->RevivePlayerForTheFirstTime();
  if (auto* sounds = AudioManager::GetInstance()) sounds->PlayPrepareYourselfSound();

  if (IsTeamMatch())
    for (int i = 0; i < kTeamMates; ++i) {
      // Team mates take the indices from 0 up, and the index also picks the name in SpawnSoldier.
      InstantiateTeamMate(i);
      co_await engine::WaitForSeconds{kSpawnGap};
    }

  // The user is not made by SpawnSoldier, so the team entry, side and name are set here. The entry
  // lands behind the team mates already in the list.
  if (auto* modes = GameModeManager::GetInstance(); modes && modes->Player) {
    modes->PlayersTeam.push_back(modes->Player);
    if (auto* mc = modes->Player->GetComponent<MonsterController>()) {
      mc->Team = std::string(Constants::PlayersTeam);
      mc->PlayersName = "You";
    }
  }

  if (LevelTypeIs(LevelDesigner::SniperMode) || LevelTypeIs(LevelDesigner::FireMode)) {
    // Those missions place their own targets.
  } else {
    // The last index is inclusive. A first index of 4 with 4 opponents would give 7, and so the
    // indices 4 to 7.
    int last = kFirstOpponent + kOpponents - 1;
    if (LevelTypeIs(LevelDesigner::RescueHostessMode)) {
      const auto* level = LevelDesigner::CurrentLevelDetails.get();
      // A rescue level sets the last index from its record: 5 enemies give 7. Without a record it
      // is 2.
      last = (level ? level->NumberOfEnemies : 0) + 2;
    }
    for (int i = kFirstOpponent; i <= last; ++i) {
      InstantiateOpponent(i);
      co_await engine::WaitForSeconds{kSpawnGap};
    }
  }

  // Shown only once the spawn loops are over, so the direction aid does not appear while the teams
  // are still filling.
  if (auto* hud = UIManagerGameplay::GetInstance())
    Show(hud->LastRemainingSoldiersDirectionObject, true);
  if (auto* rate = CalculateAndSetAverageFrameRate::GetInstance())
    rate->StartCalculatingFrameRateGamePlayStarted();
}

// Makes a soldier, dresses it for its side and enters it in the lists, but returns it inactive.
// The caller activates it, so it starts to act only with its team, name and agent type in place.
// Returns null without a mode manager; a soldier with no MonsterController still joins its team
// list.
engine::GameObject* StartGamePlayManager::SpawnSoldier(int index, bool teamMate) {
  auto* modes = GameModeManager::GetInstance();
  if (!modes) return nullptr;
  engine::GameObject* g = engine::Instantiate(modes->Soldier);
  g->SetActive(false);
  g->SetName("Soldier " + std::to_string(index));
  auto* mc = g->GetComponent<MonsterController>();
  if (mc) {
    if (teamMate) {
      mc->Team = std::string(Constants::PlayersTeam);
      mc->PlayersName = MatchMakingNameFetcher::NameForSoldier(index);
      if (mc->MiniMapIndicator) mc->MiniMapIndicator->SetSharedMaterial(modes->GreenMaterial);
      if (mc->SoldiersMesh) mc->SoldiersMesh->SetSharedMaterial(modes->PlayersMaterials);
      g->SetTag(std::string(Constants::PlayersTag));
      TagCollider(mc->BodyCollider, Constants::PlayersTag);
      TagCollider(mc->HeadCollider, Constants::PlayersHead);
      // Snapping is turned off for team mates, while opponents keep their snap colliders as the
      // prefab has them.
      if (mc->HeadSnapCollider) mc->HeadSnapCollider->SetEnabled(false);
      if (mc->BodySnapCollider) mc->BodySnapCollider->SetEnabled(false);
    } else {
      mc->Team = std::string(Constants::OpponentsTeam);
      // In a team match both sides are named by index through the same fetcher. Elsewhere
      // opponents draw from the language's pool.
      if (IsTeamMatch()) {
        mc->PlayersName = MatchMakingNameFetcher::NameForSoldier(index);
      } else {
        _nextOpponentIndex = index;
        mc->PlayersName = GetNextOpponentsName();
      }
      if (mc->MiniMapIndicator) mc->MiniMapIndicator->SetSharedMaterial(modes->RedMaterial);
      if (mc->SoldiersMesh) mc->SoldiersMesh->SetSharedMaterial(modes->EnemyMaterial);
      TagCollider(mc->BodyCollider, Constants::OpponentsTag);
      TagCollider(mc->HeadCollider, Constants::OpponentsHead);
    }
    // One sound is picked at random for each soldier; with an empty list the controller keeps the
    // sound it has.
    if (!BotsGunsSound.empty())
      mc->BotsGunSound = BotsGunsSound[static_cast<std::size_t>(
          engine::Random::Range(0, static_cast<int>(BotsGunsSound.size())))];
    // The agent type is set while the soldier is still inactive, before it can begin to walk.
    if (mc->ThisAgent) mc->ThisAgent->SetAgentTypeID(_agentId);
    if (auto* game = GameManager::GetInstance()) game->AllPlayersList.emplace_back(mc);
  }
  (teamMate ? modes->PlayersTeam : modes->OpponentsTeam).emplace_back(g);
  return g;
}

void StartGamePlayManager::InstantiateTeamMate(int index) {
  if (engine::GameObject* g = SpawnSoldier(index, true)) g->SetActive(true);
}

void StartGamePlayManager::InstantiateOpponent(int index) {
  engine::GameObject* g = SpawnSoldier(index, false);
  if (!g) return;
  // Counted before activation, so code that runs as the soldier wakes already finds it in the
  // total.
  if (IsCampaign())
    if (auto* level = LevelManagerGamePlay::GetInstance()) ++level->TotalPlayersInstantiated;
  g->SetActive(true);
}
