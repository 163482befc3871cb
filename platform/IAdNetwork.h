#pragma once

#include <string>
#include <vector>

#include "platform/PlatformSettings.h"
#include "platform/ServiceEvent.h"

namespace platform {

// The ad formats the network can be initialised with. The game shows rewarded videos only.
enum class AdUnit { RewardedVideo, Interstitial, Banner };

// Why a video could not be shown.
struct AdError {
  int code = 0;
  std::string description;
};

// The ad-network client. Every call is made on the main thread and every event is raised on
// the main thread, from the frame after the network's state changed (never from inside a call).
// Any call may fail by throwing; callers that must not stop catch it.
class IAdNetwork {
 public:
  // The stored setting holding the application key (8 lower-case hexadecimal digits). The key
  // identifies the game to the network; it is read from the settings, never logged.
  static constexpr const char* kApplicationKeySetting = "ad_application_key";
  static std::string ApplicationKeyFromSettings() {
    return PlatformSettings::Get(kApplicationKeySetting);
  }

  // Meta-data key of the player's refusal of the sale of personal data ("true" / "false").
  static constexpr const char* kDoNotSellKey = "do_not_sell";

  virtual ~IAdNetwork() = default;

  // Once per process; the network then starts loading a video for each unit it was given.
  virtual void Init(const std::string& appKey, const std::vector<AdUnit>& adUnits) = 0;
  virtual bool IsRewardedVideoAvailable() = 0;
  // Plays the loaded video: rewarded (when watched to its end), then closed. With no video
  // loaded, show-failed is raised instead.
  virtual void ShowRewardedVideo() = 0;
  // Asks for a new video; the network keeps at most one loaded.
  virtual void LoadRewardedVideo() = 0;
  // The application's pause state, forwarded by the game: a paused network stands still.
  virtual void OnApplicationPause(bool paused) = 0;
  // The player's consent to personalised ads.
  virtual void SetConsent(bool consent) = 0;
  virtual void SetMetaData(const std::string& key, const std::string& value) = 0;

  ServiceEvent<>& RewardedVideoRewarded() { return rewarded_; }
  ServiceEvent<>& RewardedVideoClosed() { return closed_; }
  ServiceEvent<const AdError&>& RewardedVideoShowFailed() { return showFailed_; }
  // Raised when a video becomes ready (true) or stops being ready (false).
  ServiceEvent<bool>& RewardedVideoAvailabilityChanged() { return availabilityChanged_; }

 protected:
  ServiceEvent<> rewarded_{"ad network: rewarded"};
  ServiceEvent<> closed_{"ad network: closed"};
  ServiceEvent<const AdError&> showFailed_{"ad network: show failed"};
  ServiceEvent<bool> availabilityChanged_{"ad network: availability changed"};
};

}  // namespace platform
