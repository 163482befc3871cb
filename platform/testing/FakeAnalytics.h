#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/IAnalytics.h"
#include "platform/testing/CallRecorder.h"

namespace platform::fakes {

// A scriptable analytics client. The dependency check answers when the test calls
// AnswerDependencyCheck, on a worker thread as the real client does; events are recorded.
// Call names: "CheckAndFixDependenciesAsync", "DefaultApp", "LogEvent"; recorder.FailOn(name)
// makes that call throw.
class FakeAnalytics final : public IAnalytics {
 public:
  struct Event {
    std::string name;
    std::vector<AnalyticsParameter> parameters;
    // The parameter of that name; null when absent.
    const AnalyticsParameter* Find(const std::string& parameter) const;
  };

  void CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> done) override;
  AnalyticsApp DefaultApp() override;

  // Runs every pending check's callback with `status` on a new thread and waits for it to end.
  // False when no check was pending.
  bool AnswerDependencyCheck(DependencyStatus status = DependencyStatus::Available);

  std::vector<std::string> EventNames() const;
  int CountEvents(const std::string& name) const;
  // The latest event of that name; null when none was logged.
  const Event* LastEvent(const std::string& name) const;

  // DefaultApp throws while this is true.
  bool defaultAppFails = false;

  CallRecorder recorder;
  std::vector<Event> events;

 protected:
  void DoLogEvent(const std::string& name,
                  const std::vector<AnalyticsParameter>& parameters) override;

 private:
  std::vector<std::function<void(DependencyStatus)>> pending_;
};

}  // namespace platform::fakes
