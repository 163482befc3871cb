/*
 * Simulates a remote configuration download with a countdown and a local file. FetchConfigs only
 * starts the countdown; the service ticker drives Tick, which reads the file when time runs out
 * and then raises the completion event. The getters read from one value set that holds both
 * defaults and fetched values, so they can be called at any point.
 */
#include "platform/LocalRemoteConfig.h"

#include "engine/core/BoundedJson.h"
#include "engine/core/Log.h"
#include "engine/storage/Application.h"
#include "engine/storage/AtomicFile.h"
#include "platform/Services.h"

namespace platform {

template <>
std::shared_ptr<IRemoteConfig> MakeLocalService<IRemoteConfig>() {
  return std::make_shared<LocalRemoteConfig>();
}

// `ticker_` is the last member declared, so the fields Tick uses are ready before it is
// registered.
LocalRemoteConfig::LocalRemoteConfig()
    : ticker_(ServiceTicker::Add([this](float realDelta) { Tick(realDelta); })) {}

void LocalRemoteConfig::SetDefaults(const nlohmann::json& defaults) {
  values_.SetDefaults(defaults);
}

void LocalRemoteConfig::FetchConfigs(const Attributes&, const Attributes&) {
  // A call during a running fetch is ignored and does not restart the countdown.
  if (fetching_) return;
  fetching_ = true;
  remaining_ = kFetchSeconds;
}

void LocalRemoteConfig::Tick(float realDelta) {
  if (!fetching_) return;
  remaining_ -= realDelta;
  // With 1 second to wait and ticks of 0.4, the rest goes 0.6, 0.2, -0.2, and the third tick
  // completes.
  if (remaining_ > 0.f) return;
  // Cleared before the event is raised, so a listener can start the next fetch from inside it.
  fetching_ = false;
  const bool success = Complete();
  fetchCompleted_.Raise(success);
}

bool LocalRemoteConfig::Complete() {
  if (engine::Application::internetReachability() == engine::NetworkReachability::NotReachable) {
    engine::Log::Warning("remote config: fetch failed: no connection");
    return false;
  }
  const std::string path = engine::Application::persistentDataPath() + "/" + kFile;
  auto text = engine::AtomicFile::ReadText(path);
  if (!text) {
    values_.ClearFetched();
    return true;
  }
  // Deep nesting is a damaged answer too.
  nlohmann::json parsed = engine::ParseBoundedJson(*text).value_or(nlohmann::json());
  // Text that failed to parse arrives here as null and is refused along with arrays and plain
  // values.
  if (!parsed.is_object()) {
    // A damaged answer must not leave half of it in force.
    values_.ClearFetched();
    engine::Log::Warning(std::string("remote config: fetch failed: ") + kFile +
                         " is not a JSON object; the defaults apply");
    return false;
  }
  values_.SetFetched(parsed);
  return true;
}

bool LocalRemoteConfig::DoGetBool(const std::string& key, bool fallback) {
  return values_.GetBool(key, fallback);
}
int LocalRemoteConfig::DoGetInt(const std::string& key, int fallback) {
  return values_.GetInt(key, fallback);
}
double LocalRemoteConfig::DoGetDouble(const std::string& key, double fallback) {
  return values_.GetDouble(key, fallback);
}
std::string LocalRemoteConfig::DoGetString(const std::string& key, const std::string& fallback) {
  return values_.GetString(key, fallback);
}

}  // namespace platform
