#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/IAdNetwork.h"
#include "platform/ServiceTicker.h"

namespace platform {

// The ad network the game uses by default: it fills a rewarded video a few seconds after a
// load and plays it for its length. All its delays are real-clock seconds: the game may be
// paused (time scale 0) while a video plays, and the network must go on. While the application
// itself is paused the network stands still.
//
// It initialises only with a well-formed application key, keeps trying to load a video while
// it has none (a load fails while the device is offline), and loads the next one after a close.
class LocalAdNetwork final : public IAdNetwork {
 public:
  static constexpr float kFillSeconds = 3.f;
  static constexpr float kVideoSeconds = 30.f;
  // Error codes of show-failed.
  static constexpr int kNotInitialised = 508;
  static constexpr int kNoVideo = 509;
  static constexpr int kAlreadyShowing = 510;

  LocalAdNetwork();

  void Init(const std::string& appKey, const std::vector<AdUnit>& adUnits) override;
  bool IsRewardedVideoAvailable() override;
  void ShowRewardedVideo() override;
  void LoadRewardedVideo() override;
  void OnApplicationPause(bool paused) override;
  void SetConsent(bool consent) override;
  void SetMetaData(const std::string& key, const std::string& value) override;

  // The player closes the playing video before its end: closed follows, without rewarded.
  // For tests and the autopilot. False when no video is playing.
  bool CloseEarly();

  bool isInitialised() const { return initialised_; }
  bool isShowing() const { return state_ == State::Showing; }
  bool isPaused() const { return paused_; }
  std::optional<bool> consent() const { return consent_; }
  // Empty when the key was never set.
  std::string metaData(const std::string& key) const;

  static bool IsWellFormedKey(const std::string& key);

 private:
  enum class State { Idle, Loading, Ready, Showing };
  void Tick(float realDelta);
  void StartLoading();
  void SetState(State next);

  bool initialised_ = false;
  bool rewardedUnit_ = false;
  bool paused_ = false;
  State state_ = State::Idle;
  float remaining_ = 0.f;  // of the load or of the video
  std::optional<bool> consent_;
  std::map<std::string, std::string> metaData_;
  // Raised on the next tick, so that a failed show never calls back into its caller.
  std::vector<AdError> pendingShowFailures_;
  bool pendingClosed_ = false;
  std::unique_ptr<ServiceTicker::Registration> ticker_;
};

}  // namespace platform
