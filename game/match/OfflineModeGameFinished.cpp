/*
 * Ends a match as a win: stops the sounds and the clock, sets the flags of a won game, then opens
 * the success display. Each manager is looked up separately and skipped when absent, so the
 * remaining steps still run.
 */
#include "match/OfflineModeGameFinished.h"

#include "core/AudioManager.h"
#include "engine/Engine.h"
#include "engine/core/Runtime.h"
#include "engine/presentation/AudioSource.h"
#include "match/GameManager.h"
#include "match/Timer.h"
#include "match/WinnerDisplayManager.h"

engine::Ref<OfflineModeGameFinished> OfflineModeGameFinished::Instance;

namespace {
const bool registered =
    engine::ProcessStatics::Register([] { OfflineModeGameFinished::Instance = nullptr; });
}  // namespace

OfflineModeGameFinished* OfflineModeGameFinished::GetInstance() {
  return engine::CachedInstance(Instance);
}

void OfflineModeGameFinished::GameFinished() {
  auto* clock = Timer::GetInstance();
  if (clock && clock->TimerAudio) clock->TimerAudio->Stop();
  auto* sounds = AudioManager::GetInstance();
  if (sounds) sounds->StopAllAudiosAfterGameFinished();
  if (auto* game = GameManager::GetInstance()) game->IsGameFinished = true;
  if (clock) {
    clock->RunCounter(false);
    clock->IsLevelFailed = false;
  }
  // Set before LevelSuccessDisplay runs, so that the result is already in place when the display
  // opens.
  GameManager::IsGameWon = true;
  if (auto* winner = WinnerDisplayManager::GetInstance()) winner->LevelSuccessDisplay();
  if (sounds) sounds->gameObject()->SetActive(false);
}
