#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <type_traits>

#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Object.h"
#include "services/RewardCallbackData.h"

namespace Zelkora::AdManager {

// The one facade between the game and the ad network: rewarded videos, and the application's
// pause state passed on to the network.
class AdRequestHandler : public engine::Component {
 public:
  static constexpr float kInitDelay = 2.5f;

  // How a feature hears the outcome of its video: a method of the requesting component, held
  // through a Ref, so a screen that is gone when the video closes is simply not called.
  class RewardCallback {
   public:
    RewardCallback() = default;
    template <class T>
    static RewardCallback Bind(T* target, void (T::*method)(RewardCallbackData)) {
      static_assert(std::is_base_of_v<engine::Component, T>);
      RewardCallback cb;
      cb.target_ = target;
      cb.call_ = [method](engine::Component& c, RewardCallbackData data) {
        (static_cast<T&>(c).*method)(data);
      };
      return cb;
    }
    // True while the requesting component lives.
    explicit operator bool() const { return call_ && target_; }
    // Calls the method when its component still lives.
    void operator()(RewardCallbackData data) const {
      if (engine::Component* c = target_.get(); c && call_) call_(*c, data);
    }

   private:
    engine::Ref<engine::Component> target_;
    std::function<void(engine::Component&, RewardCallbackData)> call_;
  };

  static engine::Ref<AdRequestHandler> _instance;
  static AdRequestHandler* GetInstance();
  // When the player last watched a video (game seconds); written by the feature that uses it.
  static float LastAdViewedTime;

  RewardCallback _callbackMethod;
  bool earned = false;
  bool _toRunUpdate = false;

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;
  void OnApplicationPause(bool paused) override;

  // False when the network has no video ready or fails to answer.
  bool HasRewardAdLoaded() const;
  // One video for `callback`, which replaces any pending one. Without a video nothing happens
  // and the callback is never called.
  void PlayRewardAd(RewardCallback callback);
  const std::string& ApplicationKey() const { return _applicationKey; }

 private:
  engine::Coroutine InitialiseNetwork();
  void DetachHandlers();

  std::string _applicationKey;
  std::uint64_t _rewardedToken = 0, _closedToken = 0, _showFailedToken = 0;
};

}  // namespace Zelkora::AdManager
