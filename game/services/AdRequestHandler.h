#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "services/RewardCallbackData.h"

namespace Zelkora::AdManager {

// The one facade between the game and the ad network. So far it only keeps the latest
// request's callback; showing the video and delivering the outcome come with the ads.
class AdRequestHandler : public engine::Component {
 public:
  using RewardCallback = std::function<void(RewardCallbackData)>;

  static engine::Ref<AdRequestHandler> _instance;
  static AdRequestHandler* GetInstance();
  // Real seconds at the last ad shown; 0 lets the next ad show at once.
  static float LastAdViewedTime;

  bool HasRewardAdLoaded() const { return false; }
  void PlayRewardAd(RewardCallback callback) { _callbackMethod = std::move(callback); }

  RewardCallback _callbackMethod;
};

}  // namespace Zelkora::AdManager
