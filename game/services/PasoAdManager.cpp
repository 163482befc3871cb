/*
 * Runs a menu panel that gives a package's rewards for one watched video. Start wires the buttons,
 * WatchVideoPressed asks for the video, and PasoRewardCallback grants the package through
 * AdsPackagesManagerMainMenu before filling the two display slots. The _awaitingReward flag joins
 * request and answer, so a callback without an open request pays nothing.
 */
#include "services/PasoAdManager.h"

#include "core/ButtonClickAudioPlayerMainMenu.h"
#include "services/AdsPackagesManagerMainMenu.h"
#include "services/RewardedOffer.h"

void PasoAdManager::Start() {
  // The listeners capture a Ref and test it, so a click after this component is gone does nothing.
  engine::Ref<PasoAdManager> self(this);
  auto hide = [](const engine::Ref<engine::GameObject>& object) {
    if (object) object->SetActive(false);
  };
  if (PasoButton)
    PasoButton->onClick.AddListener([self] {
      if (!self) return;
      if (self->MainPasoPanel) self->MainPasoPanel->SetActive(true);
      if (auto* click = ButtonClickAudioPlayerMainMenu::GetInstance()) click->PlayAudio();
    });
  if (OkAdNotAvailablePasoPanelButton)
    OkAdNotAvailablePasoPanelButton->onClick.AddListener([self, hide] {
      if (!self) return;
      hide(self->AdNotAvailablePasoPanel);
      hide(self->MainPasoPanel);
    });
  if (OkRewardEarnedButton)
    OkRewardEarnedButton->onClick.AddListener([self, hide] {
      if (!self) return;
      hide(self->RewardEarnedPanel);
      hide(self->MainPasoPanel);
    });
  if (WatchVideoButton)
    WatchVideoButton->onClick.AddListener([self] {
      if (self) self->WatchVideoPressed();
    });
}

void PasoAdManager::WatchVideoPressed() {
  using Callback = Zelkora::AdManager::AdRequestHandler::RewardCallback;
  if (RequestRewardedVideo(Callback::Bind(this, &PasoAdManager::PasoRewardCallback))) {
    _awaitingReward = true;
    return;
  }
  if (AdNotAvailablePasoPanel) AdNotAvailablePasoPanel->SetActive(true);
}

void PasoAdManager::PasoRewardCallback(Zelkora::AdManager::RewardCallbackData data) {
  if (!_awaitingReward) return;
  // Cleared before the result is examined: a video that was not earned also closes the request,
  // and a repeated callback stops at the check above.
  _awaitingReward = false;
  if (data != Zelkora::AdManager::RewardCallbackData::Earned) return;
  if (RewardEarnedPanel) RewardEarnedPanel->SetActive(true);
  // The package's holder may be gone with its menu: then there is nothing to grant.
  if (!_ourPackage) return;
  const std::vector<Rewards>& list = _ourPackage->RewardsList;
  AdsPackagesManagerMainMenu::GrantPackage(list);
  // The whole list is granted, but the panel has only two slots. With three rewards all three go
  // to GrantPackage and the loop stops at i = 2; an empty list fills no slot.
  for (std::size_t i = 0; i < list.size() && i < 2; ++i)
    DisplayCombiPackage(static_cast<int>(i), list[i].Type, list[i].Amount, list[i].GunID);
}

void PasoAdManager::UpdateAfterReward(const Rewards& reward) {
  AdsPackagesManagerMainMenu::UpdateAfterReward(reward);
}

void PasoAdManager::DisplayCombiPackage(int index, Rewards::RewardType type, int amount,
                                        int GunId) {
  // Index 0 fills the first slot and 1 the second; other values are ignored.
  if (index == 0)
    Rewards::DisplaySlot(*this, CombiPackage1Image.get(), CombiPackage1GunImage.get(),
                         Combi1Text.get(), type, amount, GunId);
  else if (index == 1)
    Rewards::DisplaySlot(*this, CombiPackage2Image.get(), CombiPackage2GunImage.get(),
                         Combi2Text.get(), type, amount, GunId);
}

const engine::MethodTable* PasoAdManager::Methods() const {
  static const engine::MethodTable table =
      engine::MethodTable().Add("WatchVideoPressed", &PasoAdManager::WatchVideoPressed);
  return &table;
}
