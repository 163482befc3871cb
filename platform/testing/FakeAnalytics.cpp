/*
 * Stands in for an analytics client whose dependency check finishes only when told to.
 * CheckAndFixDependenciesAsync queues its callback, and AnswerDependencyCheck hands the queued
 * batch to a worker thread and joins it, so effects of the callbacks are visible once it returns.
 * Logged events go into a plain vector that the query methods scan linearly. The overridden calls
 * are recorded before a scripted failure can throw, so a failed call still shows in the recorder.
 */
#include "platform/testing/FakeAnalytics.h"

#include <algorithm>
#include <stdexcept>
#include <thread>

namespace platform::fakes {

// Gives the first match when a name occurs twice. The pointer refers into this event's own vector
// and lives no longer than it.
const AnalyticsParameter* FakeAnalytics::Event::Find(const std::string& parameter) const {
  for (const auto& p : parameters)
    if (p.name == parameter) return &p;
  return nullptr;
}

void FakeAnalytics::CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> done) {
  recorder.Record("CheckAndFixDependenciesAsync");
  recorder.ThrowIfFailing("CheckAndFixDependenciesAsync");
  pending_.push_back(std::move(done));
}

AnalyticsApp FakeAnalytics::DefaultApp() {
  // Called from the worker thread while the test's thread waits in AnswerDependencyCheck.
  recorder.Record("DefaultApp");
  recorder.ThrowIfFailing("DefaultApp");
  // Separate from recorder.FailOn: this flag throws a runtime_error with its own message, after
  // the call was recorded.
  if (defaultAppFails) throw std::runtime_error("service double: no default app");
  return {"[DEFAULT]"};
}

bool FakeAnalytics::AnswerDependencyCheck(DependencyStatus status) {
  if (pending_.empty()) return false;
  // Taken out before running, so a callback that requests another check adds to pending_ and not
  // to the vector being iterated. That new check waits for the next answer.
  auto callbacks = std::move(pending_);
  // A moved-from vector has no guaranteed content, so it is emptied explicitly.
  pending_.clear();
  std::thread worker([&callbacks, status] {
    for (auto& done : callbacks) {
      if (!done) continue;
      // As the real client: a failing callback ends its own continuation, not the process.
      try {
        done(status);
      } catch (...) {
      }
    }
  });
  // The worker holds `callbacks` by reference, so it must end before this scope does. A callback
  // that waits for the calling thread would therefore deadlock.
  worker.join();
  return true;
}

void FakeAnalytics::DoLogEvent(const std::string& name,
                               const std::vector<AnalyticsParameter>& parameters) {
  recorder.Record("LogEvent", {name});
  recorder.ThrowIfFailing("LogEvent");
  // Reached only when the call did not throw, so a failed log leaves `events` unchanged.
  events.push_back({name, parameters});
}

std::vector<std::string> FakeAnalytics::EventNames() const {
  std::vector<std::string> names;
  for (const auto& e : events) names.push_back(e.name);
  return names;
}

int FakeAnalytics::CountEvents(const std::string& name) const {
  return static_cast<int>(
      std::count_if(events.begin(), events.end(), [&](const Event& e) { return e.name == name; }));
}

// Searches from the back, so the newest match wins. A later logged event may reallocate `events`
// and invalidate the pointer.
const FakeAnalytics::Event* FakeAnalytics::LastEvent(const std::string& name) const {
  for (auto it = events.rbegin(); it != events.rend(); ++it)
    if (it->name == name) return &*it;
  return nullptr;
}

}  // namespace platform::fakes
