/*
 * Runs the extra-time offer from its appearance to its answer. Enabling the panel opens the offer
 * and starts the countdown; a refusal, a timeout or an unearned reward goes through Decline, which
 * ends the match. An earned reward instead gives the clock more time, restarts the soldiers and,
 * in the campaign, adds a life. _offerPending guards every answer, so only the first one to settle
 * the offer counts.
 */
#include "match/ExtraaTimeManager.h"

#include <string>

#include "combat/JoyStickTouchManager.h"
#include "combat/MonsterController.h"
#include "combat/PlayerDeadManager.h"
#include "core/Constants.h"
#include "engine/Engine.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "match/GameFinishedManager.h"
#include "match/GameManager.h"
#include "match/GameModeManager.h"
#include "match/LevelDesigner.h"
#include "match/LevelManagerGamePlay.h"
#include "match/LivesAndKillsInLevelIndication.h"
#include "match/Timer.h"
#include "platform/Services.h"
#include "platform/localization/ILocalization.h"
#include "services/AdRequestHandler.h"
#include "services/FireBaseEventsManagerTorvik.h"

using Zelkora::AdManager::AdRequestHandler;
using Zelkora::AdManager::RewardCallbackData;

namespace {
bool IsCampaign() {
  return GameModeManager::GameMode == Constants::GameModeCampaign;
}

void EndMatch() {
  if (auto* end = GameFinishedManager::GetInstance()) end->GameFinished();
}

void RestartAgentOf(engine::GameObject* soldier) {
  // An agent that is disabled or off the navigation mesh is left alone, since it cannot be resumed
  // there.
  if (!soldier || !soldier->activeInHierarchy()) return;
  auto* mc = soldier->GetComponent<MonsterController>();
  if (mc && mc->ThisAgent && mc->ThisAgent->enabled() && mc->ThisAgent->isOnNavMesh())
    mc->ThisAgent->isStopped = false;
}
}  // namespace

const engine::MethodTable* ExtraaTimeManager::Methods() const {
  static const engine::MethodTable table =
      engine::MethodTable()
          .Add("AdViewPressed", &ExtraaTimeManager::AdViewPressed)
          .Add("DontSeeAdPressed", &ExtraaTimeManager::DontSeeAdPressed)
          .Add("NoAdOkayButtonPressed", &ExtraaTimeManager::NoAdOkayButtonPressed);
  return &table;
}

void ExtraaTimeManager::OnEnable() {
  // Opened before the countdown starts, because every answer, the timeout included, is ignored
  // while this is false.
  _offerPending = true;
  if (NotNowButton) NotNowButton->gameObject()->SetActive(true);
  if (OfferText) {
    // The English sentence is also the key given to the translation lookup, so a change of wording
    // must be made in the translations too.
    const char* term =
        IsCampaign() ? "Do You Need 1 Life And 1 Minute Extra?" : "Do You Need 1 Minute Extra?";
    OfferText->text = platform::Services::Get<platform::ILocalization>().GetTranslation(term);
  }
  // The handle is kept so that AdViewPressed can stop the countdown.
  OptionTimerCoroutine = StartCoroutine(OptionTimer());
}

void ExtraaTimeManager::OnDisable() {
  _offerPending = false;
}

engine::Coroutine ExtraaTimeManager::OptionTimer() {
  // Unscaled: the match stands still at time scale 0 while the offer waits.
  float elapsed = 0.f;
  if (TimerBarImage) TimerBarImage->SetFillAmount(1.f);
  while (elapsed < kOfferSeconds) {
    co_await engine::NextFrame{};
    elapsed += engine::Time::unscaledDeltaTime;
    // The bar empties evenly: after 1.5 of the 6 seconds it is at 0.75.
    if (TimerBarImage) TimerBarImage->SetFillAmount(1.f - elapsed / kOfferSeconds);
  }
  // Running out of time counts as pressing the decline button.
  DontSeeAdPressed();
}

void ExtraaTimeManager::AdViewPressed() {
  if (!_offerPending) return;
  // Without this the bar could run out during the video and end the match before the reward
  // arrives.
  StopCoroutine(OptionTimerCoroutine);
  auto* ads = AdRequestHandler::GetInstance();
  if (ads && ads->HasRewardAdLoaded()) {
    // The offer stays pending while the video plays; AdViewedForTime needs that to accept the
    // result.
    ads->PlayRewardAd(
        AdRequestHandler::RewardCallback::Bind(this, &ExtraaTimeManager::AdViewedForTime));
    return;
  }
  // With no video ready, both buttons are locked and the countdown is already stopped, so the
  // offer waits for the notice's okay button, which declines it.
  if (ViewAdButton) ViewAdButton->interactable = false;
  if (NotNowButton) NotNowButton->interactable = false;
  if (AdNotAvailablePanel) AdNotAvailablePanel->SetActive(true);
  FireBaseEventsManagerTorvik::RewardedAdViewFailed();
}

void ExtraaTimeManager::DontSeeAdPressed() {
  if (!_offerPending) return;
  Decline();
}

void ExtraaTimeManager::NoAdOkayButtonPressed() {
  if (!_offerPending) return;
  engine::Time::timeScale = 1.f;
  if (AdNotAvailablePanel) AdNotAvailablePanel->SetActive(false);
  Decline();
}

// Closes the offer before ending the match, so a late video result finds nothing pending. Time
// scale goes back to 1 first, as the match was standing still.
void ExtraaTimeManager::Decline() {
  _offerPending = false;
  engine::Time::timeScale = 1.f;
  gameObject()->SetActive(false);
  EndMatch();
}

void ExtraaTimeManager::AdViewedForTime(RewardCallbackData result) {
  auto* game = GameManager::GetInstance();
  if (!_offerPending || (game && game->IsGameFinished)) return;
  engine::Time::timeScale = 1.f;
  // Any result but Earned is a refusal and ends the match.
  if (result != RewardCallbackData::Earned) {
    Decline();
    return;
  }
  // Cleared before the rewards are given, so a second result cannot add another life or more time.
  _offerPending = false;
  auto* clock = Timer::GetInstance();
  if (clock) {
    clock->AdViewed = true;
    clock->RunCounter(true);
    clock->ExtraTimeEnabled = true;
    if (clock->ExtraTimeText) clock->ExtraTimeText->gameObject()->SetActive(true);
  }
  auto* touch = JoyStickTouchManager::GetInstance();
  if (touch) touch->ResetTheJoystickAndViewDrag();
  RestartAgents();
  if (IsCampaign()) {
    if (auto* level = LevelManagerGamePlay::GetInstance()) ++level->LivesAvailable;
    if (auto* lives = LivesAndKillsInLevelIndication::GetInstance()) lives->AddNewLife();
    if (auto* deaths = PlayerDeadManager::GetInstance()) deaths->RevivePlayer();
    // In the sniper and safeguard modes the player holds a position, so movement is not given back
    // after the revival.
    const bool standsStill = LevelDesigner::CurrentLevelType == LevelDesigner::SniperMode ||
                             LevelDesigner::CurrentLevelType == LevelDesigner::SafeGuardMode;
    if (touch && !standsStill) touch->SetPlayerMovable(true);
    FireBaseEventsManagerTorvik::LifeAddedInLevel();
  } else {
    if (touch) touch->SetPlayerMovable(true);
    FireBaseEventsManagerTorvik::LifeAddedIn4vs4();
  }
  gameObject()->SetActive(false);
}

void ExtraaTimeManager::RestartAgents() {
  auto* modes = GameModeManager::GetInstance();
  if (!modes) return;
  for (const auto& opponent : modes->OpponentsTeam) RestartAgentOf(opponent.get());
  // The last entry of the player's team is skipped: with four entries, 0 to 2 are restarted.
  // Adding 1 to i, rather than taking 1 from the size, keeps an empty list from wrapping around.
  for (std::size_t i = 0; i + 1 < modes->PlayersTeam.size(); ++i)
    RestartAgentOf(modes->PlayersTeam[i].get());
}
