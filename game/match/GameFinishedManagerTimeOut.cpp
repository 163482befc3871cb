// The time-out and last-life decisions of the match end: end the match, or pause it for the
// extra-time offer.
#include <algorithm>
#include <cstddef>
#include <vector>

#include "combat/ControlButtonsStateRecorder.h"
#include "combat/JoyStickTouchManager.h"
#include "combat/MonsterController.h"
#include "core/AudioManager.h"
#include "core/Constants.h"
#include "engine/Engine.h"
#include "engine/navigation/NavMeshAgent.h"
#include "match/GameFinishedManager.h"
#include "match/GameManager.h"
#include "match/GameModeManager.h"
#include "match/Timer.h"
#include "match/VoiceOverManager.h"
#include "services/AdRequestHandler.h"

namespace {
// Slots are counted, not living soldiers: an empty slot among the first four adds 0 and is not
// replaced by the fifth.
constexpr int kCountedPerTeam = 4;
constexpr int kObjectiveFailedVoice = 16;

// Without a GameManager the match counts as still running, so callers that need one must test for
// it themselves.
bool IsFinished() {
  auto* game = GameManager::GetInstance();
  return game && game->IsGameFinished;
}

int KillsOfFirstFour(const std::vector<engine::Ref<engine::GameObject>>& team) {
  int sum = 0;
  // Takes the smaller of the team's size and 4, so a team of three is read only up to index 2.
  const std::size_t counted = std::min<std::size_t>(team.size(), kCountedPerTeam);
  for (std::size_t i = 0; i < counted; ++i)
    if (team[i])
      if (auto* soldier = team[i]->GetComponent<MonsterController>()) sum += soldier->TotalKills;
  return sum;
}

// Inactive soldiers and disabled agents are passed over; only an agent in use gets its stop flag.
void StopAgentOf(engine::GameObject* soldier) {
  if (!soldier || !soldier->activeInHierarchy()) return;
  auto* mc = soldier->GetComponent<MonsterController>();
  if (mc && mc->ThisAgent && mc->ThisAgent->enabled()) mc->ThisAgent->isStopped = true;
}
}  // namespace

void GameFinishedManager::TimeFinished() {
  if (IsFinished()) return;
  if (auto* buttons = ControlButtonsStateRecorder::GetInstance()) buttons->RecordState();
  auto* clock = Timer::GetInstance();
  // One offer per match: an ad already viewed or extra time already running means the next
  // time-out is final.
  const bool offerUsed = clock && (clock->AdViewed || clock->ExtraTimeEnabled);
  if (GameModeManager::GameMode == Constants::GameMode4vs4) {
    // The offer goes only to a team that is behind. With 19 kills against 20 the match pauses; at
    // 20 against 20 it goes straight on to GameFinished.
    if (!offerUsed && CheckIfGameLost()) {
      PauseGameForExtraaTime();
      return;
    }
    if (auto* sounds = AudioManager::GetInstance()) sounds->StopAllAudiosAfterGameFinished();
    GameFinished();
    return;
  }
  // In the campaign, running out of time is a failure in itself, so no score is compared before
  // the offer.
  if (!offerUsed)
    PauseGameForExtraaTime();
  else
    GameFinished();
}

void GameFinishedManager::LifeFinished() {
  ++LifeFinishedCalls;
  auto* game = GameManager::GetInstance();
  // A revive in the 3 s before this call leaves the user alive: nothing to end.
  if (IsFinished() || !game || !game->IsUserDead) return;
  auto* clock = Timer::GetInstance();
  // Extra time has been used up, so this death ends the level. The voice line is asked for after
  // GameFinished, because that call first stops the match sounds.
  if (clock && (clock->AdViewed || clock->ExtraTimeEnabled)) {
    GameFinished();
    if (auto* voice = VoiceOverManager::GetInstance())
      voice->PlayVoiceOverSound(kObjectiveFailedVoice);
    return;
  }
  auto* ads = Zelkora::AdManager::AdRequestHandler::GetInstance();
  // The offer is paid for with a rewarded ad. With none loaded the player would have nothing to
  // accept, so the level ends at once.
  if (!ads || !ads->HasRewardAdLoaded()) {
    GameFinished();
    return;
  }
  // Unlike a time-out, a last death can come with time left on the clock, so the counter is halted
  // before the pause.
  if (clock) clock->RunCounter(false);
  PauseGameForExtraaTime();
}

bool GameFinishedManager::CheckIfGameLost() const {
  // Without a GameModeManager there are no teams to compare, and the answer is "not lost".
  auto* modes = GameModeManager::GetInstance();
  if (!modes) return false;
  return KillsOfFirstFour(modes->PlayersTeam) < KillsOfFirstFour(modes->OpponentsTeam);
}

void GameFinishedManager::PauseGameForExtraaTime() {
  if (IsFinished()) return;
  auto* clock = Timer::GetInstance();
  if (clock && clock->LastRemainingTime) clock->LastRemainingTime->SetActive(false);
  // A second check beside IsFinished(), which answers false when there is no GameManager, so a won
  // level is not paused.
  if (_gameWon) return;
  // Stops scaled game time. Nothing in this method sets it back, so whatever closes the offer has
  // to.
  engine::Time::timeScale = 0.f;
  // The bound i + 1 < size() also holds for an empty team, where size() - 1 would wrap round to a
  // huge number.
  if (auto* modes = GameModeManager::GetInstance()) {
    for (const auto& opponent : modes->OpponentsTeam) StopAgentOf(opponent.get());
    // The last member is the user, who has no agent to stop.
    for (std::size_t i = 0; i + 1 < modes->PlayersTeam.size(); ++i)
      StopAgentOf(modes->PlayersTeam[i].get());
  }
  // Input is blocked and the stick and view drag are reset, so a finger held down at the pause
  // does not carry on as movement.
  if (auto* touch = JoyStickTouchManager::GetInstance()) {
    touch->SetPlayerMovable(false);
    touch->ResetTheJoystickAndViewDrag();
  }
  if (LevelFailedAdPanel) LevelFailedAdPanel->SetActive(true);
}
