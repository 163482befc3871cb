/*
 * Runs the shelter mission from set-up to win. A coroutine waits for the player, picks a position
 * set, places tents and guards, then turns on the pointer; from then on the update re-aims it at
 * intervals. A guard's death reveals the circle at its tent, and a burnt tent raises the count
 * that ends the level. Guards, tents and spots share one index, so the made-tents list keeps its
 * length while the standing-tents list shrinks.
 */
#include "missions/FireModeManager.h"

#include <algorithm>
#include <string>

#include "combat/GuardSoldierManager.h"
#include "combat/JoyStickTouchManager.h"
#include "combat/MonsterController.h"
#include "combat/WeaponsSelectionButtonsShower.h"
#include "core/AudioManager.h"
#include "core/CountryToLanguageMapper.h"
#include "engine/Engine.h"
#include "engine/presentation/AudioSource.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "match/GameFinishedManager.h"
#include "match/GameManager.h"
#include "match/LevelDesigner.h"
#include "match/NarrationDuringGameManager.h"
#include "missions/BurningTentController.h"
#include "missions/FireModePositionManager.h"
#include "missions/FireModePositions.h"
#include "missions/ShowDistanceAndDirection.h"

engine::Ref<FireModeManager> FireModeManager::Instance;

namespace {
const bool registered =
    engine::ProcessStatics::Register([] { FireModeManager::Instance = nullptr; });

GameManager* Match() {
  return GameManager::GetInstance();
}
}  // namespace

FireModeManager* FireModeManager::GetInstance() {
  return engine::CachedInstance(Instance);
}

// Clears the static only if it still names this object, so a late teardown does not wipe a newer
// manager's entry.
void FireModeManager::OnDestroy() {
  if (Instance.get() == this) Instance = nullptr;
}

void FireModeManager::Start() {
  Instance = this;
  if (GameType) {
    GameType->text = CountryToLanguageMapper::Localized("SHELTER DEMOLISH");
    if (engine::Transform* parent = GameType->transform()->parent())
      parent->gameObject()->SetActive(true);
  }
  if (AutoshootInfo) AutoshootInfo->text = "Autoshoot: ON";
  StartCoroutine(SetUp());
}

// The root is shown before the match's own start-up has set this level's enemy health: the
// guards are made once it has run, so they take it.
engine::Coroutine FireModeManager::SetUp() {
  while (!Match() || !Match()->Player) co_await engine::NextFrame{};
  co_await engine::NextFrame{};
  _player = Match()->Player;
  auto* holder = FireModePositions::GetInstance();
  _currentPosition = holder ? holder->GetAPosition() : nullptr;
  // Leaving here keeps _setUp false, so Update does nothing, and the player is not moved.
  if (!_currentPosition) {
    engine::Log::Error("FireModeManager: the map has no shelter set; no tent is placed");
    co_return;
  }
  // Moved before ChooseNearestTent measures distances, so the first destination fits the new
  // starting place.
  if (_currentPosition->PlayersInitTransform)
    _player->transform()->SetPosition(
        _currentPosition->PlayersInitTransform->transform()->position());
  PlaceTentsAndGuards();
  if (auto* shower = WeaponsSelectionButtonsShower::GetInstance())
    for (auto& b : shower->ButtonsList)
      if (auto* button = b ? b->GetComponent<engine::Button>() : nullptr)
        button->interactable = false;
  // From here Update may run its timer; the direct call below gives the pointer a destination at
  // once instead of after 5 seconds.
  _setUp = true;
  ChooseNearestTent();
  if (auto* pointer = ShowDistanceAndDirection::GetInstance())
    pointer->ShowDistanceAndDirectionObject(true);
  if (auto* touch = JoyStickTouchManager::GetInstance()) {
    touch->SetPlayerMovable(true);
    touch->_isScreenDragable = true;
  }
}

void FireModeManager::PlaceTentsAndGuards() {
  const auto* record = LevelDesigner::CurrentLevelDetails.get();
  const int wanted = record ? record->NumberOfTents : 0;
  // Each index needs both a tent spot and a guard spot, so the shorter list sets the limit: 5 tent
  // spots, 4 guard spots and a record asking 6 give 4 tents; no record gives 0.
  const int spots = static_cast<int>(
      std::min(_currentPosition->ObjectsPOsition.size(), _currentPosition->GuardsPositions.size()));
  // A record asking more tents than the set has spots still gives a level that can be won.
  _totalTents = std::clamp(wanted, 0, spots);
  if (wanted > spots)
    engine::Log::Warning("FireModeManager: " + std::to_string(wanted) +
                         " tents asked; the set has " + std::to_string(spots) +
                         " tent and guard spots");
  TentsObjectsList.clear();
  _tentsMade.clear();
  _guardsMade.clear();
  for (int i = 0; i < _totalTents; ++i) {
    const auto index = static_cast<std::size_t>(i);
    engine::GameObject* spot = _currentPosition->ObjectsPOsition[index].get();
    engine::GameObject* guardSpot = _currentPosition->GuardsPositions[index].get();
    if (TargetObject && spot) {
      engine::GameObject* tent = engine::Instantiate(TargetObject, spot->transform()->position(),
                                                     spot->transform()->rotation(),
                                                     TentsParent ? TentsParent.get() : transform());
      tent->SetActive(true);
      TentsObjectsList.emplace_back(tent);
      _tentsMade.emplace_back(tent);
      if (auto* burning = tent->GetComponent<BurningTentController>()) {
        // Tent and guard made in the same pass get the same index, which also addresses the spot
        // whose circle TentGuardDied shows.
        burning->TentIndex = i;
        burning->StartCoroutine(burning->SetOffsetPosition());
      }
    } else {
      // A null entry holds the place of a tent that was not made, so later indices still match
      // their spots.
      _tentsMade.emplace_back(nullptr);
    }
    if (Guard && guardSpot) {
      engine::GameObject* guard = engine::Instantiate(
          Guard, guardSpot->transform()->position(), guardSpot->transform()->rotation(),
          GuardsParent ? GuardsParent.get() : transform());
      if (auto* g = guard->GetComponent<GuardSoldierManager>()) g->GuardIndex = i;
      guard->SetActive(true);
      _guardsMade.emplace_back(guard);
    }
  }
}

void FireModeManager::ChooseNearestTent() {
  if (TentsObjectsList.empty() || !_player) return;
  const glm::vec3 from = _player->transform()->position();
  engine::GameObject* best = nullptr;
  float bestDistance = 0.f;
  for (auto& tent : TentsObjectsList) {
    if (!tent) continue;
    const float d = engine::Vector3::Distance(from, tent->transform()->position());
    if (!best || d < bestDistance) {
      best = tent.get();
      bestDistance = d;
    }
  }
  if (!best) return;
  _currentDistanceShowingTent = best;
  if (auto* pointer = ShowDistanceAndDirection::GetInstance()) pointer->Destination = best;
}

void FireModeManager::Update() {
  if (!_setUp) return;
  // The clock starts again from zero after passing 5 seconds, so a walking player gets a new
  // nearest tent without a search every frame.
  _distanceTime += engine::Time::deltaTime;
  if (_distanceTime > kRechooseEvery) {
    _distanceTime = 0.f;
    ChooseNearestTent();
  }
}

void FireModeManager::TentGuardDied(int index) {
  // Checked against _tentsMade, whose size stays fixed after set-up; TentsObjectsList shrinks as
  // tents burn and would reject valid indices.
  if (index < 0 || index >= static_cast<int>(_tentsMade.size())) return;
  if (_currentPosition) _currentPosition->ShowGlowCircleForGuide(index);
  StartCoroutine(GuardNarration());
}

engine::Coroutine FireModeManager::GuardNarration() {
  co_await engine::WaitForSeconds{kGuardNarrationDelay};
  // A tent burnt during the delay, or earlier, makes the hint needless.
  if (TotalDestroyedTents > 0) co_return;
  if (auto* n = NarrationDuringGameManager::GetInstance())
    n->ShowNarrationWithoutPausing("You see the rebel force shelter. You can burn it with fire!",
                                   kGuardNarrationTime);
  if (auto* audio = AudioManager::GetInstance())
    audio->PlaySoundClip(audio->YouSeeTheRebelForceShelter, true);
}

// Counts one more tent as burnt and either ends the level or announces the rest. With three tents
// the first call leaves 2 and uses the plural text, the second leaves 1 and uses the singular, and
// the third completes the level.
void FireModeManager::TentDestroyed() {
  ++TotalDestroyedTents;
  if (TotalDestroyedTents >= _totalTents) {
    MonsterController::ToShootAtPlayer = true;
    if (auto* finish = GameFinishedManager::GetInstance()) finish->LevelCompleted();
    for (auto& tent : TentsObjectsList)
      if (auto* sound = tent ? tent->GetComponent<engine::AudioSource>() : nullptr)
        sound->SetEnabled(false);
    return;
  }
  const int left = _totalTents - TotalDestroyedTents;
  const char* tail = left == 1 ? " MORE SHELTER TO DEMOLISH" : " MORE SHELTERS TO DEMOLISH";
  if (auto* n = NarrationDuringGameManager::GetInstance())
    n->ShowSmallNotification(std::to_string(left) + CountryToLanguageMapper::Localized(tail));
}

// Called at the end of the return to first person, once the controls are back; if g is null, just
// the entries whose object is gone are removed.
void FireModeManager::ShowAnotherTentsDistanceAndDirection(engine::GameObject* g) {
  // The burnt tent leaves the list whichever tent the pointer led to, so the pointer never
  // leads back to it; it is then pointed at the nearest standing tent again.
  std::erase_if(TentsObjectsList,
                [&](const engine::Ref<engine::GameObject>& t) { return !t || t.get() == g; });
  if (_currentDistanceShowingTent.get() == g) _currentDistanceShowingTent = nullptr;
  GameManager* match = Match();
  // With no tent left or the match over, the pointer is neither re-aimed nor shown.
  if (TentsObjectsList.empty() || (match && match->IsGameFinished)) return;
  ChooseNearestTent();
  if (auto* pointer = ShowDistanceAndDirection::GetInstance())
    pointer->ShowDistanceAndDirectionObject(true);
}
