#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/MethodTable.h"
#include "engine/core/Object.h"
#include "services/RewardCallbackData.h"

// The pre-match screen's two video offers: a fixed amount of cash or of gold.
class GameStarterAdManager : public engine::Component {
 public:
  static constexpr int kCashReward = 550;
  static constexpr int kGoldReward = 30;

  static engine::Ref<GameStarterAdManager> Instance;
  static GameStarterAdManager* GetInstance();

  engine::Ref<engine::GameObject> NoAdTextObject;

  void OnDestroy() override;

  // The two offer buttons: a video when one is ready, else the not-available note.
  void WatchForCashPressed();
  void WatchForGoldPressed();
  // Each pays once per request; the balance saturates at 2^31 - 1 and is saved at once.
  void AdViewedForCash(Zelkora::AdManager::RewardCallbackData data);
  void AdViewedForGold(Zelkora::AdManager::RewardCallbackData data);
  void AdsNotAvailableOkayPressed();

  const engine::MethodTable* Methods() const override;

 private:
  void Request(bool cash);
  void Grant(bool cash, Zelkora::AdManager::RewardCallbackData data);
  bool _awaitingCash = false;
  bool _awaitingGold = false;
};
