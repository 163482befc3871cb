/*
 * Sets up a base-defence mission and runs its sit and stand button. Start adjusts the on-screen
 * controls, takes a position set, places the player and switches the timer off.
 * GetNextCoordinateForEnemy then hands out the set's routes in rotation. Sit toggles on the
 * SittingToReload flag of PlayerBoyController, and StandUpAfter clears that flag only after a
 * delay.
 */
#include "missions/SafeGuardLevel.h"

#include "combat/JoyStickTouchManager.h"
#include "combat/PlayerBoyController.h"
#include "combat/SourceAndDestinationCoordinates.h"
#include "core/CountryToLanguageMapper.h"
#include "engine/Engine.h"
#include "engine/core/MethodTable.h"
#include "engine/presentation/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "match/GameManager.h"
#include "match/Timer.h"
#include "missions/SafeGuardLevelPositions.h"

engine::Ref<SafeGuardLevel> SafeGuardLevel::Instance;

namespace {
const bool registered =
    engine::ProcessStatics::Register([] { SafeGuardLevel::Instance = nullptr; });
}  // namespace

SafeGuardLevel* SafeGuardLevel::GetInstance() {
  return engine::CachedInstance(Instance);
}

void SafeGuardLevel::Start() {
  for (auto& g : ObjectsToSetFalse)
    if (g) g->SetActive(false);
  if (SitButton) SitButton->gameObject()->SetActive(true);
  if (JumpButton) JumpButton->SetActive(false);
  Instance = this;
  if (auto* match = GameManager::GetInstance()) _userPlayer = match->Player;

  auto* holder = SafeGuardLevelPositions::GetInstance();
  SafeGuardPositionsManager* set = holder ? holder->GetAPosition() : nullptr;
  // Without a set the player is not moved, but the rest of the setup still runs.
  if (set) {
    _currentPositionManager = set;
    _sourcesAndDestinations = set->SourcesAndDestination;
    InitialPlayersPosition = set->PlayersInitPosition;
    if (_userPlayer && InitialPlayersPosition)
      _userPlayer->transform()->SetPositionAndRotation(
          InitialPlayersPosition->transform()->position(),
          InitialPlayersPosition->transform()->rotation());
  }
  // No time limit and no time-out in this mission.
  if (auto* clock = Timer::GetInstance()) clock->SetEnabled(false);

  if (GameType) {
    GameType->text = CountryToLanguageMapper::Localized("SAFEGUARD BASE");
    if (engine::Transform* parent = GameType->transform()->parent())
      parent->gameObject()->SetActive(true);
  }
  if (AutoshootInfo) AutoshootInfo->text = "Autoshoot: OFF";
  if (SmallShootButton) SmallShootButton->SetActive(true);
  if (auto* touch = JoyStickTouchManager::GetInstance()) touch->_isScreenDragable = true;
}

// Returns null after logging when there are no routes. An entry can be an empty reference too, so
// the caller must test the result.
SourceAndDestinationCoordinates* SafeGuardLevel::GetNextCoordinateForEnemy() {
  if (_sourcesAndDestinations.empty()) {
    engine::Log::Error("SafeGuardLevel: the position set has no attackers' route");
    return nullptr;
  }
  // Advances before reading, then wraps: with three routes and i at 1, the next calls return
  // entries 2, 0 and 1.
  ++i;
  if (i >= static_cast<int>(_sourcesAndDestinations.size())) i = 0;
  return _sourcesAndDestinations[static_cast<std::size_t>(i)].get();
}

// Standing turns the hint and the animator off whatever pulse says. Sitting turns them on only
// with pulse, so an automatic sit changes the picture and leaves both as they were.
void SafeGuardLevel::SetSitButtonLook(bool seated, bool pulse) {
  if (!SitButton) return;
  if (auto* image = SitButton->GetComponent<engine::Image>())
    image->sprite = seated ? StandButtonSprite : SitButtonSprite;
  // The hint is found by position, so it must remain the button's first child.
  if (engine::Transform* hint = SitButton->transform()->GetChild(0))
    if (!seated || pulse) hint->gameObject()->SetActive(seated);
  if (auto* animator = SitButton->GetComponent<engine::Animator>())
    if (!seated || pulse) animator->SetEnabled(seated);
}

void SafeGuardLevel::Sit(bool autosit) {
  auto* body = PlayerBoyController::GetInstance();
  if (!body) return;
  engine::Animator* lean = body->LeanControllerAnimator.get();
  // The flag stays true until StandUpAfter has run, so a press during that delay takes this branch
  // again and does not sit down.
  if (body->SittingToReload) {
    if (lean) lean->Play(kStandState, -1, 0.f);
    SetSitButtonLook(false, false);
    // Drops the earlier delay, so the full time counts from the latest press.
    if (_standUp) StopCoroutine(_standUp);
    _standUp = StartCoroutine(StandUpAfter(kStandUpSeconds));
  } else {
    if (lean) {
      // A disabled animator would not play the sit state.
      if (!lean->enabled()) lean->SetEnabled(true);
      lean->Play(kSitState, -1, 0.f);
    }
    body->SittingToReload = true;
    SetSitButtonLook(true, !autosit);
  }
}

engine::Coroutine SafeGuardLevel::StandUpAfter(float seconds) {
  co_await engine::WaitForSecondsRealtime{seconds};
  // Looked up again after the wait, since the controller Sit used may be gone by then.
  if (auto* body = PlayerBoyController::GetInstance()) body->SittingToReload = false;
}

const engine::MethodTable* SafeGuardLevel::Methods() const {
  // The string is the lookup key, so it has to survive a rename of the method.
  static const engine::MethodTable table =
      engine::MethodTable().Add("SitPressed", &SafeGuardLevel::SitPressed);
  return &table;
}
