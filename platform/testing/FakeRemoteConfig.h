#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/IRemoteConfig.h"
#include "platform/RemoteConfigSet.h"
#include "platform/ServiceTicker.h"
#include "platform/testing/CallRecorder.h"

namespace platform::fakes {

// A scriptable remote configuration. A fetch completes when the test calls CompleteFetch, or by
// itself `delaySeconds` of real time later when that is set; it then delivers `values` when
// `succeed`, else fails and keeps what was fetched before. Lookups answer as the real client
// does (fetched, then defaults, then the fallback). Call names: "SetDefaults", "FetchConfigs",
// "GetBool", "GetInt", "GetDouble", "GetString"; recorder.FailOn(name) makes that call throw.
class FakeRemoteConfig final : public IRemoteConfig {
 public:
  FakeRemoteConfig();

  void SetDefaults(const nlohmann::json& defaults) override;
  void FetchConfigs(const Attributes& userAttributes, const Attributes& appAttributes) override;

  // Completes the fetch under way; false when none was.
  bool CompleteFetch();
  bool isFetching() const { return fetching_; }
  const RemoteConfigSet& current() const { return set_; }

  nlohmann::json values = nlohmann::json::object();
  bool succeed = true;
  std::optional<float> delaySeconds;

  CallRecorder recorder;
  int fetchCount = 0;
  Attributes userAttributes;
  Attributes appAttributes;

 protected:
  bool DoGetBool(const std::string& key, bool fallback) override;
  int DoGetInt(const std::string& key, int fallback) override;
  double DoGetDouble(const std::string& key, double fallback) override;
  std::string DoGetString(const std::string& key, const std::string& fallback) override;

 private:
  void Tick(float realDelta);

  RemoteConfigSet set_;
  bool fetching_ = false;
  float remaining_ = 0.f;
  std::unique_ptr<ServiceTicker::Registration> ticker_;
};

}  // namespace platform::fakes
