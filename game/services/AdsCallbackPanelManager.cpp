/*
 * Shows the outcome of a rewarded ad: the rewards earned, or a notice that no ad is available. The
 * display methods switch on this object and then the panel they need, and the OK listeners added
 * in Start hide the panels again.
 */
#include "services/AdsCallbackPanelManager.h"

#include "engine/core/ProcessStatics.h"
#include "engine/core/Runtime.h"

engine::Ref<AdsCallbackPanelManager> AdsCallbackPanelManager::_instance;

namespace {
const bool registered =
    engine::ProcessStatics::Register([] { AdsCallbackPanelManager::_instance = nullptr; });
}

AdsCallbackPanelManager* AdsCallbackPanelManager::GetInstance() {
  // The true argument includes inactive objects, needed because the reward panel's OK button
  // switches this whole object off.
  if (!_instance) _instance = engine::FindObjectOfType<AdsCallbackPanelManager>(true);
  return _instance.get();
}

void AdsCallbackPanelManager::Start() {
  // The listeners hold this reference and test it, so a click after the manager is destroyed does
  // nothing.
  engine::Ref<AdsCallbackPanelManager> self(this);
  if (OkRewardEarnedButton)
    OkRewardEarnedButton->onClick.AddListener([self] {
      if (!self) return;
      if (self->RewardEarnedPanel) self->RewardEarnedPanel->SetActive(false);
      self->gameObject()->SetActive(false);
    });
  if (ButtonOkAdsNotAvailable)
    ButtonOkAdsNotAvailable->onClick.AddListener([self] {
      if (self && self->AdsNotAvailablePanel) self->AdsNotAvailablePanel->SetActive(false);
    });
}

void AdsCallbackPanelManager::OnDestroy() {
  // Clears the shared reference only if it points here, so destroying a duplicate leaves the other
  // in place.
  if (_instance.get() == this) _instance = nullptr;
}

void AdsCallbackPanelManager::DisplayRewardEarnedPanel(const std::vector<Rewards>& rewardList) {
  gameObject()->SetActive(true);
  if (RewardEarnedPanel) RewardEarnedPanel->SetActive(true);
  // There are two slots, so a third reward is not shown.
  for (std::size_t i = 0; i < rewardList.size() && i < 2; ++i)
    DisplayCombiPackage(static_cast<int>(i), rewardList[i].Type, rewardList[i].Amount,
                        rewardList[i].GunID);
}

void AdsCallbackPanelManager::DisplayAdsNotAvailablePanel() {
  gameObject()->SetActive(true);
  if (AdsNotAvailablePanel) AdsNotAvailablePanel->SetActive(true);
}

void AdsCallbackPanelManager::DisplayCombiPackage(int index, Rewards::RewardType type, int amount,
                                                  int GunId) {
  if (index == 0)
    Rewards::DisplaySlot(*this, CombiPackage1Image.get(), CombiPackage1GunImage.get(),
                         Combi1Text.get(), type, amount, GunId);
  else if (index == 1)
    Rewards::DisplaySlot(*this, CombiPackage2Image.get(), CombiPackage2GunImage.get(),
                         Combi2Text.get(), type, amount, GunId);
}
