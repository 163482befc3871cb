/*
 * Decides, whenever its object is enabled, whether the match flow may go on: either MapSelector is
 * told and the object switches itself off, or the no-internet panel and its button stay up.
 * Enabling the object again repeats the check.
 */
#include "match/NoInternetGameStarter.h"

#include "core/Constants.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/presentation/AudioSource.h"
#include "frontend/CampaignModeMapSelectionManager.h"
#include "frontend/NetworkCheck.h"
#include "match/BeforeGameStartsSettings.h"
#include "match/GameModeManager.h"
#include "services/RemoteConfigValues.h"

void NoInternetGameStarter::OnEnable() {
  // Back to the loading look first, since a failed earlier check leaves the panel and button
  // showing.
  if (OkayButton) OkayButton->SetActive(false);
  if (NoInternetPanel) NoInternetPanel->SetActive(false);
  if (LoadingPanel) LoadingPanel->SetActive(true);

  const bool campaign = GameModeManager::GameMode == Constants::GameModeCampaign;
  // Evaluated left to right, so NetworkCheck is asked only for a team match that needs the
  // network.
  const bool connected =
      campaign || !RemoteConfigValues::InternetNeededFor4vs4 || NetworkCheck::IsReachable();
  if (connected) {
    if (!campaign) BeforeGameStartsSettings::IsLevelModePlaying = false;
    if (MapSelector) MapSelector->InternetConnected();
    gameObject()->SetActive(false);
    return;
  }
  engine::Log::Info("------Internet NOT Connected------");
  if (NoInternetPanel) NoInternetPanel->SetActive(true);
  if (LoadingPanel) LoadingPanel->SetActive(false);
  if (auto* alert = gameObject()->GetComponent<engine::AudioSource>()) alert->Play();
  if (OkayButton) OkayButton->SetActive(true);
}
