/*
 * Sets up the sniper mission and keeps its score. Start takes the layout from
 * SniperLevelPositions, fixes the number of enemies, builds the bot list and gives each bot it
 * activates a route, then leaves the player and the unneeded objects to two coroutines that finish
 * on later frames. From then on NewEnemyKilled drives everything: each call raises the count,
 * refreshes the label and, once the target is reached, ends the level. The enemy total fixed in
 * Start is shared by placement, minimap pointers, label and win test, so it has to be set before
 * the others run.
 */
#include "missions/SniperLevelManager.h"

#include <algorithm>
#include <string>

#include "combat/HeadShotAndDoubleKillNotificationManager.h"
#include "combat/JoyStickTouchManager.h"
#include "combat/ShowOpponentsDirection.h"
#include "combat/SourceAndDestinationCoordinates.h"
#include "engine/Engine.h"
#include "engine/ui/Text.h"
#include "match/GameFinishedManager.h"
#include "match/GameManager.h"
#include "match/LevelDesigner.h"
#include "match/LevelManagerGamePlay.h"
#include "match/VoiceOverManager.h"
#include "missions/SniperFirstLevelTutorials.h"
#include "missions/SniperLevelBotsManager.h"
#include "missions/SniperLevelPositions.h"

engine::Ref<SniperLevelManager> SniperLevelManager::Instance;

namespace {
// The constant exists only so that the registration runs during static initialisation; the
// callback drops the static reference so that it does not outlive its scene objects.
const bool registered =
    engine::ProcessStatics::Register([] { SniperLevelManager::Instance = nullptr; });
}  // namespace

SniperLevelManager* SniperLevelManager::GetInstance() {
  return engine::CachedInstance(Instance);
}

// Without a position set it returns before anything is set up: no kill target, no active bots, and
// neither coroutine starts. A missing level record counts as zero enemies.
void SniperLevelManager::Start() {
  auto* holder = SniperLevelPositions::GetInstance();
  SniperLevelPositionsManager* set = holder ? holder->GetAPosition() : nullptr;
  if (!set) return;
  _currentPosition = set;
  const auto* record = LevelDesigner::CurrentLevelDetails.get();
  const int wanted = record ? record->NumberOfEnemies : 0;
  // There are four bots: a record asking more still gives a level that can be won.
  _totalEnemies = std::clamp(wanted, 0, kBots);
  if (wanted > kBots)
    engine::Log::Warning("SniperLevelManager: " + std::to_string(wanted) +
                         " enemies asked; the mission has four bots");
  // The clamped number goes to the level, not the requested one: a record asking for 6 needs 4
  // kills, in step with the win test here.
  if (auto* level = LevelManagerGamePlay::GetInstance())
    level->KillsNeededThisLevel = _totalEnemies;
  if (auto* touch = JoyStickTouchManager::GetInstance()) touch->_isScreenDragable = true;

  _positionIndex = 0;
  AllBots.clear();
  if (Bot1) {
    AllBots.push_back(Bot1);
    engine::Transform* parent = Bot1->transform()->parent();
    engine::Ref<engine::GameObject>* copies[] = {&Bot2, &Bot3, &Bot4};
    // The array holds the addresses of the three members, so the loop fills Bot2 to Bot4
    // themselves. All copies start at Bot1's pose and under its parent.
    for (auto* copy : copies) {
      *copy = BotTemplate ? engine::Instantiate(BotTemplate, Bot1->transform()->position(),
                                                Bot1->transform()->rotation(), parent)
                          : nullptr;
      if (*copy) AllBots.push_back(*copy);
    }
  }
  if (set->SourceAndDestinations.empty()) {
    engine::Log::Error("SniperLevelManager: the position set has no bot route; no bot is placed");
  } else {
    // Both limits matter: the total leaves surplus bots without a route, and the list size guards
    // the index when Bot1 or the template is absent and fewer than four bots exist.
    for (int i = 0; i < _totalEnemies && i < static_cast<int>(AllBots.size()); ++i) {
      engine::GameObject* bot = AllBots[static_cast<std::size_t>(i)].get();
      if (auto* targets = bot ? bot->GetComponent<SniperLevelBotsManager>() : nullptr)
        targets->SetSourceAndDestination(GetNextBotsPosition());
      if (bot) bot->SetActive(true);
    }
  }
  ShowKills();
  StartCoroutine(PlaceUser());
  StartCoroutine(HideUnusedObjects());
}

// The index moves before it is read, so after Start resets it to 0 the first bot gets route 1.
// With three routes, four bots receive 1, 2, 0, 1; with a single route they all share route 0.
SourceAndDestinationCoordinates* SniperLevelManager::GetNextBotsPosition() {
  if (!_currentPosition || _currentPosition->SourceAndDestinations.empty()) return nullptr;
  const auto& routes = _currentPosition->SourceAndDestinations;
  ++_positionIndex;
  if (_positionIndex >= static_cast<int>(routes.size())) _positionIndex = 0;
  return routes[static_cast<std::size_t>(_positionIndex)].get();
}

// Polls once a frame until the match has a player, since Start may run before one exists. If the
// set names no position, the player stays where it was.
engine::Coroutine SniperLevelManager::PlaceUser() {
  auto player = [] {
    GameManager* match = GameManager::GetInstance();
    return match ? match->Player.get() : nullptr;
  };
  while (!player()) co_await engine::NextFrame{};
  PlayerObject = player();
  if (_currentPosition && _currentPosition->PlayersPosition) {
    _playersTransform = _currentPosition->PlayersPosition->transform();
    PlayerObject->transform()->SetPositionAndRotation(_playersTransform->position(),
                                                      _playersTransform->rotation());
  }
  co_await engine::NextFrame{};
  if (DirectionInMiniMap) {
    DirectionInMiniMap->gameObject()->SetActive(true);
    // Uses the same limits as the placing loop in Start, so pointers go only to the bots that loop
    // covered.
    for (int i = 0; i < _totalEnemies && i < static_cast<int>(AllBots.size()); ++i)
      DirectionInMiniMap->AddNewOpponentsPointer(AllBots[static_cast<std::size_t>(i)].get());
  }
}

engine::Coroutine SniperLevelManager::HideUnusedObjects() {
  co_await engine::NextFrame{};
  for (auto& g : ObjectsToSetFalseForThisMode)
    if (g) g->SetActive(false);
}

void SniperLevelManager::ShowKills() {
  if (PlayersKills)
    PlayersKills->text = std::to_string(_totalKilled) + "/" + std::to_string(_totalEnemies);
}

// The first-kill test is taken before the increment, because the voice, the banner and the
// tutorial belong to the first kill alone.
void SniperLevelManager::NewEnemyKilled() {
  const bool first = _totalKilled == 0;
  ++_totalKilled;
  if (first) {
    if (auto* voice = VoiceOverManager::GetInstance()) voice->PlayVoiceOverSound(kFirstBloodVoice);
    if (auto* banner = HeadShotAndDoubleKillNotificationManager::GetInstance())
      banner->ShowNotification("firstbloodannounce");
    const auto* record = LevelDesigner::CurrentLevelDetails.get();
    if (record && record->IsFirstLevelOfThisType)
      if (auto* tutorial = engine::FindObjectOfType<SniperFirstLevelTutorials>())
        tutorial->FirstEnemyKilled();
  }
  if (auto* level = LevelManagerGamePlay::GetInstance()) ++level->TotalKillsThisLevel;
  ShowKills();
  // Once: a kill that follows the win (a bot dying in the same blast) does not end it again.
  if (_totalKilled >= _totalEnemies && !_levelCompleted) {
    // Set before LevelCompleted is called, so a kill reported from inside that call cannot finish
    // the level twice.
    _levelCompleted = true;
    if (auto* finish = GameFinishedManager::GetInstance()) finish->LevelCompleted();
  }
}
