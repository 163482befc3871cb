/*
 * Ties a button and two texts to network reachability. Start applies the first result and launches
 * Recheck, which passes each later result to ShowReachability.
 */
#include "frontend/FourVsFourGameModeUnlockButtonManager.h"

#include "core/Constants.h"
#include "engine/core/GameObject.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Button.h"
#include "frontend/NetworkCheck.h"

void FourVsFourGameModeUnlockButtonManager::Start() {
  _thisButton = gameObject()->GetComponent<engine::Button>();
  // Read and left unused, as the button has always done.
  (void)engine::Prefs::GetInt(Constants::NewModesCurrentHighestLevel, 1);
  (void)engine::Prefs::GetInt("Fourvs4modeunlocked", 1);
  const bool reachable = NetworkCheck::IsReachable();
  if (CheckInternetText) CheckInternetText->SetActive(!reachable);
  if (DescriptionText) DescriptionText->SetActive(reachable);
  // The first check can only switch the button off. When the network is reachable, the button
  // keeps its current state until the first recheck enables it.
  if (!reachable && _thisButton) _thisButton->interactable = false;
  StartCoroutine(Recheck());
}

void FourVsFourGameModeUnlockButtonManager::ShowReachability(bool reachable) {
  if (CheckInternetText) CheckInternetText->SetActive(!reachable);
  if (DescriptionText) DescriptionText->SetActive(reachable);
  if (_thisButton) _thisButton->interactable = reachable;
}

engine::Coroutine FourVsFourGameModeUnlockButtonManager::Recheck() {
  // The loop has no exit of its own; it suspends at the wait on each pass.
  for (;;) {
    co_await engine::WaitForSecondsRealtime{kRecheckSeconds};
    ShowReachability(NetworkCheck::IsReachable());
  }
}
