#pragma once

#include <memory>
#include <string>

#include "platform/IRemoteConfig.h"
#include "platform/RemoteConfigSet.h"
#include "platform/ServiceTicker.h"

namespace platform {

// The remote configuration the game uses by default. A fetch completes kFetchSeconds of real
// time after it starts (a download is not slowed by the game's time scale) and serves the
// values of "remote_config.json" in the persistent data folder:
// - the file holds a JSON object: a successful fetch of its values;
// - no file: a successful fetch of nothing, so the defaults answer;
// - a damaged file (not JSON, or not an object) or no connection: a failed fetch, and the
//   defaults answer.
class LocalRemoteConfig final : public IRemoteConfig {
 public:
  static constexpr float kFetchSeconds = 1.f;
  static constexpr const char* kFile = "remote_config.json";

  LocalRemoteConfig();

  void SetDefaults(const nlohmann::json& defaults) override;
  void FetchConfigs(const Attributes& userAttributes, const Attributes& appAttributes) override;

  bool isFetching() const { return fetching_; }

 protected:
  bool DoGetBool(const std::string& key, bool fallback) override;
  int DoGetInt(const std::string& key, int fallback) override;
  double DoGetDouble(const std::string& key, double fallback) override;
  std::string DoGetString(const std::string& key, const std::string& fallback) override;

 private:
  void Tick(float realDelta);
  // True when fresh values were read.
  bool Complete();

  RemoteConfigSet values_;
  bool fetching_ = false;
  float remaining_ = 0.f;
  std::unique_ptr<ServiceTicker::Registration> ticker_;
};

}  // namespace platform
