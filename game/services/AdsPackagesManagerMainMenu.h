#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/MethodTable.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "services/RewardCallbackData.h"
#include "services/Rewards.h"

// One reward package on a menu button: a rewarded video grants its first two rewards to the
// saved records and shows them on the reward-earned panel.
class AdsPackagesManagerMainMenu : public engine::Component {
 public:
  // Only the first two are granted; the scene holds at least two.
  std::vector<Rewards> RewardsList;
  engine::Ref<engine::Button> _rewardClickButton;

  void Start() override;

  // The package's button: a video when one is ready, else the ads-not-available panel.
  void RewardButtonClicked();
  // Pays once per request: a delivery without a request outstanding grants nothing.
  void MyRewardCallback(Zelkora::AdManager::RewardCallbackData data);

  // Grants one reward to the saved profile or inventory and saves both records. Cash and gold
  // saturate at 2^31 - 1 (the ledger reads only that range), counts at the same limit.
  static void UpdateAfterReward(const Rewards& reward);
  // Grants the first two rewards of `list` (those present), then reloads the ledger from the
  // saved records so no later ledger save writes the old balances over them.
  static void GrantPackage(const std::vector<Rewards>& list);

  const engine::MethodTable* Methods() const override;

 private:
  bool _awaitingReward = false;
};
