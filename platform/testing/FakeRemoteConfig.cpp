/*
 * Simulates a remote configuration fetch as a small state machine. FetchConfigs marks a fetch as
 * under way, and either the test or the ticker's countdown ends it through CompleteFetch, which
 * updates the value set and then raises the completion event. Lookups read that same set, so they
 * see fetched values only after a successful completion.
 */
#include "platform/testing/FakeRemoteConfig.h"

namespace platform::fakes {

// ticker_ is the last member declared, so it is created after, and destroyed before, the state
// that Tick uses.
FakeRemoteConfig::FakeRemoteConfig()
    : ticker_(ServiceTicker::Add([this](float realDelta) { Tick(realDelta); })) {}

void FakeRemoteConfig::SetDefaults(const nlohmann::json& defaults) {
  recorder.Record("SetDefaults", {defaults.dump()});
  recorder.ThrowIfFailing("SetDefaults");
  set_.SetDefaults(defaults);
}

void FakeRemoteConfig::FetchConfigs(const Attributes& user, const Attributes& app) {
  recorder.Record("FetchConfigs");
  recorder.ThrowIfFailing("FetchConfigs");
  ++fetchCount;
  userAttributes = user;
  appAttributes = app;
  // A fetch requested while one is under way is counted and replaces the attributes, but does not
  // restart the countdown. Both requests share one completion event.
  if (fetching_) return;
  fetching_ = true;
  remaining_ = delaySeconds.value_or(0.f);
}

bool FakeRemoteConfig::CompleteFetch() {
  if (!fetching_) return false;
  // Cleared before the event is raised, so a listener can start the next fetch from inside its
  // handler.
  fetching_ = false;
  // Stored before the event, so listeners already read the new values.
  if (succeed) set_.SetFetched(values);
  fetchCompleted_.Raise(succeed);
  return true;
}

void FakeRemoteConfig::Tick(float realDelta) {
  // Without delaySeconds, time has no effect and only CompleteFetch ends the fetch.
  if (!fetching_ || !delaySeconds) return;
  // With a delay of 0.5, ticks of 0.25 and 0.25 leave 0.25 and then 0, completing on the second.
  remaining_ -= realDelta;
  if (remaining_ <= 0.f) CompleteFetch();
}

bool FakeRemoteConfig::DoGetBool(const std::string& key, bool fallback) {
  recorder.Record("GetBool", {key});
  recorder.ThrowIfFailing("GetBool");
  return set_.GetBool(key, fallback);
}
int FakeRemoteConfig::DoGetInt(const std::string& key, int fallback) {
  recorder.Record("GetInt", {key});
  recorder.ThrowIfFailing("GetInt");
  return set_.GetInt(key, fallback);
}
double FakeRemoteConfig::DoGetDouble(const std::string& key, double fallback) {
  recorder.Record("GetDouble", {key});
  recorder.ThrowIfFailing("GetDouble");
  return set_.GetDouble(key, fallback);
}
std::string FakeRemoteConfig::DoGetString(const std::string& key, const std::string& fallback) {
  recorder.Record("GetString", {key});
  recorder.ThrowIfFailing("GetString");
  return set_.GetString(key, fallback);
}

}  // namespace platform::fakes
