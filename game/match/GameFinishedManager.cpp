/*
 * Ends a match exactly once and runs the closing steps. LevelCompleted and GameFinished share the
 * latches _gameWon and _gamelost, so whichever comes first shuts out the other. Each marks the
 * match finished in GameManager, lets GameModeManager halt the soldiers and ends in CloseMatch. A
 * win shows its panel from a coroutine after a delay; an end without a win calls
 * WinnerDisplayManager at once. Timer, sound and display managers are looked up at each use and
 * skipped when absent.
 */
#include "match/GameFinishedManager.h"

#include "combat/FPSController.h"
#include "combat/MonsterController.h"
#include "core/AudioManager.h"
#include "core/Constants.h"
#include "core/PlayerPrefsValuesAll.h"
#include "engine/Engine.h"
#include "engine/core/Runtime.h"
#include "engine/physics/Rigidbody.h"
#include "engine/presentation/AudioSource.h"
#include "engine/ui/Text.h"
#include "match/CalculateAndSetAverageFrameRate.h"
#include "match/GameManager.h"
#include "match/GameModeManager.h"
#include "match/LevelDesigner.h"
#include "match/MapObjectGettter.h"
#include "match/Timer.h"
#include "match/VoiceOverManager.h"
#include "match/WinnerDisplayManager.h"

engine::Ref<GameFinishedManager> GameFinishedManager::Instance;

namespace {
// Registers a reset for the cached Instance, so the static does not keep pointing at a manager
// from an earlier run.
const bool registered =
    engine::ProcessStatics::Register([] { GameFinishedManager::Instance = nullptr; });

// Both delays start in the same call on a win: the panel comes at 3 s and the sound manager goes
// at 5.5 s, which leaves 2.5 s of sound under the panel.
constexpr float kResultPanelDelay = 3.f;
constexpr float kSoundManagerHideDelay = 5.5f;

void Hide(const engine::Ref<engine::GameObject>& object) {
  if (object) object->SetActive(false);
}

bool IsTeamMatch() {
  return GameModeManager::GameMode == Constants::GameMode4vs4;
}

// Called on a win and on a campaign failure. A team match that ends through GameFinished does not
// pass through here.
void StopClock() {
  if (auto* clock = Timer::GetInstance()) {
    clock->RunCounter(false);
    if (clock->ExtraTimeText) clock->ExtraTimeText->SetEnabled(false);
  }
}
}  // namespace

GameFinishedManager* GameFinishedManager::GetInstance() {
  return engine::CachedInstance(Instance);
}

// Pairs text names with methods so they can be called by name. The strings are keys: renaming a
// method must not change its key unless the callers' names change too. The table is static, so the
// returned pointer stays valid.
const engine::MethodTable* GameFinishedManager::Methods() const {
  static const engine::MethodTable table =
      engine::MethodTable()
          .Add("LevelCompleted", &GameFinishedManager::LevelCompleted)
          .Add("GameFinished", &GameFinishedManager::GameFinished)
          .Add("SetCanvasesFalse", &GameFinishedManager::SetCanvasesFalse)
          .Add("SetMiscObjectsFalse", &GameFinishedManager::SetMiscObjectsFalse);
  return &table;
}

void GameFinishedManager::LevelCompleted() {
  ++LevelCompletedCalls;
  // A second success would count the win twice and clear NewLevelUnlocked.
  if (_gamelost || _gameWon) return;
  // Set before any other work, so a call that comes back here while the match is closing is turned
  // away by the guard above.
  _gameWon = true;

  if (auto* sounds = AudioManager::GetInstance()) {
    sounds->PlaySound(Constants::HeavyBreathSound, false);
    sounds->PlaySoundClip(sounds->GameCompleted, true);
    sounds->StopAllAudiosAfterGameFinished();
  }
  auto* game = GameManager::GetInstance();
  if (game) game->IsGameFinished = true;
  GameManager::IsGameWon = true;
  StopClock();

  if (game && game->Player) {
    if (auto* body = game->Player->GetComponent<engine::Rigidbody>()) engine::Destroy(body);
    // A won level is over: the user no longer walks or looks about behind the result panel.
    if (auto* walk = game->Player->GetComponent<Ostrel::FPSController>()) walk->SetEnabled(false);
  }
  // Stops the soldiers now and starts their own 3 s wait before they are hidden, in step with the
  // result panel.
  if (auto* modes = GameModeManager::GetInstance()) modes->GameFinished();
  StartCoroutine(ShowLevelSuccessAfterDelay());

  const int next = LevelDesigner::CurrentLevelNumberValue + 1;
  // The stored highest level only ever rises. Finishing level 4 gives next = 5: a stored 4 becomes
  // 5 and counts as an unlock, while a stored 5 stays and NewLevelUnlocked is cleared, as on a
  // replay.
  if (engine::Prefs::GetInt(Constants::NewModesCurrentHighestLevel, 0) < next) {
    engine::Prefs::SetInt(Constants::NewModesCurrentHighestLevel, next);
    GameManager::NewLevelUnlocked = true;
  } else {
    GameManager::NewLevelUnlocked = false;
  }
  PlayerPrefsValuesAll::AddNewCampaignGameWin();
  CloseMatch();
}

void GameFinishedManager::GameFinished() {
  if (_gameWon || _gamelost) return;
  _gamelost = true;

  StopMatchSounds();
  auto* game = GameManager::GetInstance();
  if (game) game->IsGameFinished = true;
  if (auto* modes = GameModeManager::GetInstance()) modes->GameFinished();

  auto* winner = WinnerDisplayManager::GetInstance();
  // In a team match the end of time is not yet a defeat, so the result is left to DisplayWinner.
  // In any other mode, getting here means the level has failed: the clock is marked, the player
  // object hidden and IsGameWon cleared.
  if (IsTeamMatch()) {
    if (winner) winner->DisplayWinner();
  } else {
    StopClock();
    if (auto* clock = Timer::GetInstance()) clock->IsLevelFailed = true;
    Hide(PlayerObject);
    GameManager::IsGameWon = false;
    if (winner) winner->LevelFailedDisplay();
  }
  CloseMatch();
}

// Used only for an end without a campaign win; LevelCompleted handles its own sounds because it
// also plays the GameCompleted clip.
void GameFinishedManager::StopMatchSounds() {
  if (auto* clock = Timer::GetInstance(); clock && clock->TimerAudio) clock->TimerAudio->Stop();
  if (auto* sounds = AudioManager::GetInstance()) {
    sounds->PlaySound(Constants::HeavyBreathSound, false);
    sounds->StopAllAudiosAfterGameFinished();
  }
  if (auto* voice = VoiceOverManager::GetInstance(); voice && voice->WarBackGround)
    voice->WarBackGround->Stop();
}

// The shared tail of both endings. It runs once per match because each caller has passed the
// latches.
void GameFinishedManager::CloseMatch() {
  StartCoroutine(HideSoundManagerAfterDelay());
  if (UICamera) UICamera->SetActive(true);
  if (auto* rate = CalculateAndSetAverageFrameRate::GetInstance())
    rate->CalculateFrameRateGamePlayFinished();
}

engine::Coroutine GameFinishedManager::ShowLevelSuccessAfterDelay() {
  co_await engine::WaitForSeconds{kResultPanelDelay};
  SetCanvasesFalse();
  // The managers are fetched after the wait, not before it, since they may have gone in the
  // meantime.
  if (auto* game = GameManager::GetInstance(); game && game->CurrentWeaponGameObject)
    game->CurrentWeaponGameObject->SetActive(false);
  if (auto* winner = WinnerDisplayManager::GetInstance()) winner->LevelSuccessDisplay();
}

engine::Coroutine GameFinishedManager::HideSoundManagerAfterDelay() {
  // Switching the whole object off too early would cut the closing sounds, hence the longer delay.
  co_await engine::WaitForSeconds{kSoundManagerHideDelay};
  if (auto* sounds = AudioManager::GetInstance()) sounds->gameObject()->SetActive(false);
}

void GameFinishedManager::SetCanvasesFalse() {
  Hide(CanvasMain);
  Hide(MovingCanvas);
  Hide(ControlButtonsCanvas);
  Hide(JoyStickCanvas);
}

void GameFinishedManager::SetMiscObjectsFalse() {
  if (auto* marker = MapObjectGettter::GetInstance()) marker->gameObject()->SetActive(false);
  Hide(PlayersObject);
}
