/*
 * Lets the player watch a rewarded video to double the match's rewards. ViewAdForRewardDouble
 * hands AdViewedForRewardDouble to the ad handler as its callback, or opens the AdNotAvailable
 * panel when no video is loaded. The callback either doubles through the rewards screen or moves
 * that screen on. NoAdsOkayButtonPressed closes the panel and leaves the screen alone, while
 * SetAdsNotAvailableFalse closes it after a delay and continues.
 */
#include "match/GamePlayAdRewardManager.h"

#include "core/AudioManager.h"
#include "engine/Engine.h"
#include "engine/core/Runtime.h"
#include "engine/presentation/AudioSource.h"
#include "match/AchievementPanelControler.h"
#include "match/GameManager.h"
#include "services/AdRequestHandler.h"
#include "services/FireBaseEventsManagerTorvik.h"

using Zelkora::AdManager::AdRequestHandler;
using Zelkora::AdManager::RewardCallbackData;

engine::Ref<GamePlayAdRewardManager> GamePlayAdRewardManager::Instance;

namespace {
const bool registered =
    engine::ProcessStatics::Register([] { GamePlayAdRewardManager::Instance = nullptr; });
}  // namespace

GamePlayAdRewardManager* GamePlayAdRewardManager::GetInstance() {
  return engine::CachedInstance(Instance);
}

const engine::MethodTable* GamePlayAdRewardManager::Methods() const {
  static const engine::MethodTable table =
      engine::MethodTable()
          .Add("ViewAdForRewardDouble", &GamePlayAdRewardManager::ViewAdForRewardDouble)
          .Add("NoAdsOkayButtonPressed", &GamePlayAdRewardManager::NoAdsOkayButtonPressed);
  return &table;
}

void GamePlayAdRewardManager::ViewAdForRewardDouble() {
  auto* ads = AdRequestHandler::GetInstance();
  if (ads && ads->HasRewardAdLoaded()) {
    ads->PlayRewardAd(AdRequestHandler::RewardCallback::Bind(
        this, &GamePlayAdRewardManager::AdViewedForRewardDouble));
    return;
  }
  if (AdNotAvailable) AdNotAvailable->SetActive(true);
  FireBaseEventsManagerTorvik::RewardedAdViewFailed();
}

void GamePlayAdRewardManager::AdViewedForRewardDouble(RewardCallbackData result) {
  auto* screen = AchievementPanelControler::GetInstance();
  // Tested before anything else, so a late result leaves the flag, the sound and the event
  // untouched as well as the screen.
  if (!screen || screen->HasContinued()) return;
  if (result != RewardCallbackData::Earned) {
    screen->NextButtonPressed();
    return;
  }
  // The game flag and the sound are optional: a missing manager or clip skips its own step, and
  // the doubling below still runs.
  if (auto* game = GameManager::GetInstance()) game->LastRewardAdViewed = true;
  if (auto* sounds = AudioManager::GetInstance(); sounds && sounds->Grunt && sounds->RewardReceived)
    sounds->Grunt->PlayOneShot(sounds->RewardReceived);
  screen->AdViewedForDoubleReward();
  FireBaseEventsManagerTorvik::RewardDoubled();
}

void GamePlayAdRewardManager::NoAdsOkayButtonPressed() {
  if (AdNotAvailable) AdNotAvailable->SetActive(false);
}

void GamePlayAdRewardManager::SetAdsNotAvailableFalse() {
  StartCoroutine(HideNoVideoPanelThenContinue());
}

engine::Coroutine GamePlayAdRewardManager::HideNoVideoPanelThenContinue() {
  co_await engine::WaitForSeconds{kNoVideoPanelSeconds};
  if (AdNotAvailable) AdNotAvailable->SetActive(false);
  // Looked up after the wait, so it is the screen present once the 3 s are over.
  if (auto* screen = AchievementPanelControler::GetInstance()) screen->NextButtonPressed();
}
