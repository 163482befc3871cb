/*
 * Simulates a rewarded-video network as a state machine of Idle, Loading, Ready and Showing. Init
 * starts the first load, Tick counts `remaining_` down to move Loading to Ready and Showing to
 * Idle, and a close starts the next load. Failed shows and early closes are queued for the next
 * unpaused tick.
 */
#include "platform/LocalAdNetwork.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/storage/Application.h"
#include "platform/Services.h"

namespace platform {

template <>
std::shared_ptr<IAdNetwork> MakeLocalService<IAdNetwork>() {
  return std::make_shared<LocalAdNetwork>();
}

LocalAdNetwork::LocalAdNetwork()
    : ticker_(ServiceTicker::Add([this](float realDelta) { Tick(realDelta); })) {}

bool LocalAdNetwork::IsWellFormedKey(const std::string& key) {
  return key.size() == 8 && std::all_of(key.begin(), key.end(), [](char c) {
           return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
         });
}

void LocalAdNetwork::Init(const std::string& appKey, const std::vector<AdUnit>& adUnits) {
  if (initialised_) {
    engine::Log::Warning("ad network: already initialised; the second initialisation is ignored");
    return;
  }
  // The key is a secret of the game's account: say what is wrong with it, never what it is.
  if (!IsWellFormedKey(appKey)) {
    engine::Log::Error(appKey.empty()
                           ? "ad network: initialisation failed: no application key"
                           : "ad network: initialisation failed: malformed application key");
    return;
  }
  initialised_ = true;
  // Without a rewarded unit the network still counts as initialised but stays Idle: loads do
  // nothing and shows fail with 508.
  rewardedUnit_ = std::find(adUnits.begin(), adUnits.end(), AdUnit::RewardedVideo) != adUnits.end();
  engine::Log::Info("ad network: initialised");
  if (rewardedUnit_) StartLoading();
}

bool LocalAdNetwork::IsRewardedVideoAvailable() {
  return initialised_ && state_ == State::Ready;
}

void LocalAdNetwork::ShowRewardedVideo() {
  if (!initialised_ || !rewardedUnit_) {
    pendingShowFailures_.push_back({kNotInitialised, "rewarded video is not initialised"});
  } else if (state_ == State::Showing) {
    pendingShowFailures_.push_back({kAlreadyShowing, "a video is already showing"});
  } else if (state_ != State::Ready) {
    pendingShowFailures_.push_back({kNoVideo, "no rewarded video is loaded"});
  } else {
    SetState(State::Showing);
    remaining_ = kVideoSeconds;
  }
}

void LocalAdNetwork::LoadRewardedVideo() {
  if (!initialised_ || !rewardedUnit_) return;
  // Restricted to Idle because a restart while Loading would reset the countdown, and one while
  // Ready would discard the loaded video.
  if (state_ == State::Idle) StartLoading();
}

void LocalAdNetwork::OnApplicationPause(bool paused) {
  paused_ = paused;
}

void LocalAdNetwork::SetConsent(bool consent) {
  consent_ = consent;
}

void LocalAdNetwork::SetMetaData(const std::string& key, const std::string& value) {
  metaData_[key] = value;
}

std::string LocalAdNetwork::metaData(const std::string& key) const {
  auto it = metaData_.find(key);
  return it == metaData_.end() ? std::string() : it->second;
}

bool LocalAdNetwork::CloseEarly() {
  if (state_ != State::Showing) return false;
  // Leaving Showing stops the countdown, so this video never reaches the rewarded event in Tick.
  SetState(State::Idle);
  pendingClosed_ = true;
  return true;
}

void LocalAdNetwork::StartLoading() {
  SetState(State::Loading);
  remaining_ = kFillSeconds;
}

void LocalAdNetwork::SetState(State next) {
  const bool wasReady = state_ == State::Ready;
  state_ = next;
  const bool ready = state_ == State::Ready;
  // Raised only when readiness flips: Loading to Ready gives true, Ready to Showing gives false,
  // Idle to Loading gives nothing.
  if (wasReady != ready) availabilityChanged_.Raise(ready);
}

void LocalAdNetwork::Tick(float realDelta) {
  if (paused_) return;
  // Moved out before raising, so a handler whose new show fails adds to the next tick's batch
  // instead of the vector being iterated.
  auto failures = std::move(pendingShowFailures_);
  pendingShowFailures_.clear();
  for (const auto& failure : failures) showFailed_.Raise(failure);

  if (pendingClosed_) {
    pendingClosed_ = false;
    closed_.Raise();
    if (state_ == State::Idle) StartLoading();
  }

  if (state_ == State::Loading) {
    remaining_ -= realDelta;
    // Reaching exactly 0 ends the wait: with ticks of 0.5 seconds, a 3-second fill ends on the
    // sixth.
    if (remaining_ > 0.f) return;
    // No fill without a connection: try again after another fill delay.
    if (engine::Application::internetReachability() == engine::NetworkReachability::NotReachable)
      remaining_ = kFillSeconds;
    else
      SetState(State::Ready);
  } else if (state_ == State::Showing) {
    remaining_ -= realDelta;
    if (remaining_ > 0.f) return;
    // Idle is set before the events, so a handler may call LoadRewardedVideo itself; the check
    // after them then avoids a second start.
    SetState(State::Idle);
    rewarded_.Raise();
    closed_.Raise();
    if (state_ == State::Idle) StartLoading();
  }
}

}  // namespace platform
