/*
 * Offers a rewarded video for cash or for gold and pays the ledger when it is earned. The two
 * buttons share Request, which binds the matching callback and raises one waiting flag; the
 * callback lowers that flag and passes the outcome to Grant. Grant changes the RemoteValueFetch
 * balance, calls UpdatePurchasedData and refreshes the screen if there is one. When the request is
 * not accepted, a notice object is shown until its button hides it.
 */
#include "services/GameStarterAdManager.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "core/RemoteValueFetch.h"
#include "engine/core/ProcessStatics.h"
#include "engine/core/Runtime.h"
#include "match/BeforeGameStartsSettings.h"
#include "services/RewardedOffer.h"

engine::Ref<GameStarterAdManager> GameStarterAdManager::Instance;

namespace {
const bool registered =
    engine::ProcessStatics::Register([] { GameStarterAdManager::Instance = nullptr; });

// Adds in 64 bits and clamps to 0 through 2147483647: 2147483600 plus 100 gives 2147483647, and
// -50 plus 20 gives 0.
int SaturatingAdd(int balance, int amount) {
  return static_cast<int>(std::clamp<std::int64_t>(static_cast<std::int64_t>(balance) + amount, 0,
                                                   std::numeric_limits<int>::max()));
}
}  // namespace

GameStarterAdManager* GameStarterAdManager::GetInstance() {
  if (!Instance) Instance = engine::FindObjectOfType<GameStarterAdManager>();
  return Instance.get();
}

void GameStarterAdManager::OnDestroy() {
  if (Instance.get() == this) Instance = nullptr;
}

void GameStarterAdManager::WatchForCashPressed() {
  Request(true);
}

void GameStarterAdManager::WatchForGoldPressed() {
  Request(false);
}

void GameStarterAdManager::Request(bool cash) {
  using Callback = Zelkora::AdManager::AdRequestHandler::RewardCallback;
  Callback callback = cash ? Callback::Bind(this, &GameStarterAdManager::AdViewedForCash)
                           : Callback::Bind(this, &GameStarterAdManager::AdViewedForGold);
  if (RequestRewardedVideo(std::move(callback))) {
    // One video at a time: the facade keeps only the latest request.
    _awaitingCash = cash;
    // Both flags are written, so asking for gold while cash is pending drops the cash claim.
    _awaitingGold = !cash;
    return;
  }
  if (NoAdTextObject) NoAdTextObject->SetActive(true);
}

void GameStarterAdManager::AdViewedForCash(Zelkora::AdManager::RewardCallbackData data) {
  if (!_awaitingCash) return;
  // Lowered before Grant, so a second delivery pays nothing and an unearned video also closes the
  // request.
  _awaitingCash = false;
  Grant(true, data);
}

void GameStarterAdManager::AdViewedForGold(Zelkora::AdManager::RewardCallbackData data) {
  if (!_awaitingGold) return;
  _awaitingGold = false;
  Grant(false, data);
}

void GameStarterAdManager::Grant(bool cash, Zelkora::AdManager::RewardCallbackData data) {
  if (data != Zelkora::AdManager::RewardCallbackData::Earned) return;
  if (cash)
    RemoteValueFetch::TotalCash = SaturatingAdd(RemoteValueFetch::TotalCash, kCashReward);
  else
    RemoteValueFetch::TotalGold = SaturatingAdd(RemoteValueFetch::TotalGold, kGoldReward);
  // Called after the balance has changed; the screen is refreshed last, so it can show the new
  // total.
  RemoteValueFetch::UpdatePurchasedData();
  if (auto* screen = BeforeGameStartsSettings::GetInstance()) screen->UpdateTextAndGold(cash);
}

void GameStarterAdManager::AdsNotAvailableOkayPressed() {
  if (NoAdTextObject) NoAdTextObject->SetActive(false);
}

const engine::MethodTable* GameStarterAdManager::Methods() const {
  static const engine::MethodTable table =
      engine::MethodTable()
          .Add("WatchForCashPressed", &GameStarterAdManager::WatchForCashPressed)
          .Add("WatchForGoldPressed", &GameStarterAdManager::WatchForGoldPressed)
          .Add("AdsNotAvailableOkayPressed", &GameStarterAdManager::AdsNotAvailableOkayPressed);
  return &table;
}
