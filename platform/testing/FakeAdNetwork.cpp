/*
 * Stands in for an ad network by recording each call and keeping the values it was given for tests
 * to read. Each method records first, then throws if told to, and only then changes its fields, so
 * a failed call is logged but leaves the state as it was.
 */
#include "platform/testing/FakeAdNetwork.h"

namespace platform::fakes {

void FakeAdNetwork::Init(const std::string& key, const std::vector<AdUnit>& units) {
  // The key stays out of the call record, which tests may print; appKey holds it.
  recorder.Record("Init", {std::to_string(units.size())});
  recorder.ThrowIfFailing("Init");
  // Counts only the calls that got through: with "Init" set to fail, recorder.Count("Init") grows
  // and this does not.
  ++initCount;
  appKey = key;
  adUnits = units;
}

bool FakeAdNetwork::IsRewardedVideoAvailable() {
  recorder.Record("IsRewardedVideoAvailable");
  recorder.ThrowIfFailing("IsRewardedVideoAvailable");
  return available;
}

void FakeAdNetwork::ShowRewardedVideo() {
  recorder.Record("ShowRewardedVideo");
  recorder.ThrowIfFailing("ShowRewardedVideo");
}

void FakeAdNetwork::LoadRewardedVideo() {
  recorder.Record("LoadRewardedVideo");
  recorder.ThrowIfFailing("LoadRewardedVideo");
}

void FakeAdNetwork::OnApplicationPause(bool value) {
  recorder.Record("OnApplicationPause", {value ? "true" : "false"});
  recorder.ThrowIfFailing("OnApplicationPause");
  paused = value;
}

void FakeAdNetwork::SetConsent(bool value) {
  recorder.Record("SetConsent", {value ? "true" : "false"});
  recorder.ThrowIfFailing("SetConsent");
  consent = value;
}

void FakeAdNetwork::SetMetaData(const std::string& key, const std::string& value) {
  recorder.Record("SetMetaData", {key, value});
  recorder.ThrowIfFailing("SetMetaData");
  // Setting a key again overwrites its value here, while the recorder keeps both calls.
  metaData[key] = value;
}

}  // namespace platform::fakes
