#pragma once

#include <map>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/ServiceEvent.h"

namespace platform {

// The remote-configuration client: the game sets its defaults, starts one fetch, and reads
// typed values once the fetch-completed event (with its success flag) has been raised on the
// main thread. Before any fetch completes, and after a failed one, the lookups answer from the
// defaults. A lookup takes the fetched value, else the default set's, else `fallback` (the
// type's zero unless given). Any call may fail by throwing.
class IRemoteConfig {
 public:
  using Attributes = std::map<std::string, std::string>;

  virtual ~IRemoteConfig() = default;

  // A JSON object of key -> value (bool, number or text).
  virtual void SetDefaults(const nlohmann::json& defaults) = 0;
  // One fetch at a time: a call while a fetch is under way joins it.
  virtual void FetchConfigs(const Attributes& userAttributes, const Attributes& appAttributes) = 0;

  bool GetBool(const std::string& key, bool fallback = false) { return DoGetBool(key, fallback); }
  int GetInt(const std::string& key, int fallback = 0) { return DoGetInt(key, fallback); }
  double GetDouble(const std::string& key, double fallback = 0.0) {
    return DoGetDouble(key, fallback);
  }
  std::string GetString(const std::string& key, const std::string& fallback = {}) {
    return DoGetString(key, fallback);
  }

  // Raised once per fetch, failed or not: true when fresh values were fetched.
  ServiceEvent<bool>& FetchCompleted() { return fetchCompleted_; }

 protected:
  virtual bool DoGetBool(const std::string& key, bool fallback) = 0;
  virtual int DoGetInt(const std::string& key, int fallback) = 0;
  virtual double DoGetDouble(const std::string& key, double fallback) = 0;
  virtual std::string DoGetString(const std::string& key, const std::string& fallback) = 0;

  ServiceEvent<bool> fetchCompleted_{"remote config: fetch completed"};
};

}  // namespace platform
