#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/IAdNetwork.h"
#include "platform/testing/CallRecorder.h"

namespace platform::fakes {

// A scriptable ad network: availability is whatever the test says, events are raised when the
// test asks, and every call is recorded (names: "Init", "IsRewardedVideoAvailable",
// "ShowRewardedVideo", "LoadRewardedVideo", "OnApplicationPause", "SetConsent", "SetMetaData").
// recorder.FailOn(name) makes that call throw.
class FakeAdNetwork final : public IAdNetwork {
 public:
  void Init(const std::string& appKey, const std::vector<AdUnit>& adUnits) override;
  bool IsRewardedVideoAvailable() override;
  void ShowRewardedVideo() override;
  void LoadRewardedVideo() override;
  void OnApplicationPause(bool paused) override;
  void SetConsent(bool consent) override;
  void SetMetaData(const std::string& key, const std::string& value) override;

  void RaiseRewarded() { rewarded_.Raise(); }
  void RaiseClosed() { closed_.Raise(); }
  void RaiseShowFailed(AdError error = {509, "no video"}) { showFailed_.Raise(error); }
  void RaiseAvailabilityChanged(bool available) { availabilityChanged_.Raise(available); }

  // Scripted answer of IsRewardedVideoAvailable.
  bool available = false;

  CallRecorder recorder;
  // What the calls left behind.
  int initCount = 0;
  std::string appKey;
  std::vector<AdUnit> adUnits;
  std::optional<bool> paused;
  std::optional<bool> consent;
  std::map<std::string, std::string> metaData;
};

}  // namespace platform::fakes
