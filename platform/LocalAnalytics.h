#pragma once

#include <atomic>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/IAnalytics.h"

namespace platform {

// The analytics client the game uses by default: each event becomes one JSON line,
//   {"event":"level_up","params":{"level":3,"character":"player"},"timestamp":1700000000.5}
// appended to "analytics.jsonl" in the persistent data folder. A line goes to the file in a
// single append, so a crash leaves at worst one torn last line, which readers skip; nothing is
// ever rewritten. A failed write is logged once and dropped: analytics never stops the caller.
//
// The dependency check runs on a thread of its own and passes when the data folder takes the
// log; only then does DefaultApp answer.
class LocalAnalytics final : public IAnalytics {
 public:
  static constexpr const char* kLogFile = "analytics.jsonl";

  ~LocalAnalytics() override;

  void CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> done) override;
  AnalyticsApp DefaultApp() override;

  // Waits for the checks already started (the destructor does too).
  void JoinChecks();

 protected:
  void DoLogEvent(const std::string& name,
                  const std::vector<AnalyticsParameter>& parameters) override;

 private:
  static DependencyStatus Check(const std::string& logPath);
  bool Append(const std::string& path, const std::string& line);

  std::mutex mutex_;
  std::vector<std::thread> checks_;
  std::atomic<bool> started_{false};
  bool writeFailureLogged_ = false;
};

}  // namespace platform
