#pragma once

#include "services/AdRequestHandler.h"
#include "services/FireBaseEventsManagerTorvik.h"

// How an offer asks for its video, as every rewarded feature does: with a video ready it is
// played for `callback`; without one (or without the facade) "rew_ad_failed" is sent (unless
// `reportFailure` is false) and false returned, so the offer shows its not-available panel.
inline bool RequestRewardedVideo(Zelkora::AdManager::AdRequestHandler::RewardCallback callback,
                                 bool reportFailure = true) {
  auto* ads = Zelkora::AdManager::AdRequestHandler::GetInstance();
  if (!ads || !ads->HasRewardAdLoaded()) {
    if (reportFailure) FireBaseEventsManagerTorvik::RewardedAdViewFailed();
    return false;
  }
  ads->PlayRewardAd(std::move(callback));
  return true;
}
