#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace platform {

// Outcome of the analytics client's start-up check of what it needs on the device.
enum class DependencyStatus { Available, UnavailableMissing, UnavailableOther };

// The client's default application object; obtaining it is what proves the client started.
struct AnalyticsApp {
  std::string name;
};

// One event parameter: an integer, a real number or a text.
struct AnalyticsParameter {
  AnalyticsParameter(std::string n, int v) : name(std::move(n)), value(std::int64_t{v}) {}
  AnalyticsParameter(std::string n, std::int64_t v) : name(std::move(n)), value(v) {}
  AnalyticsParameter(std::string n, double v) : name(std::move(n)), value(v) {}
  AnalyticsParameter(std::string n, std::string v) : name(std::move(n)), value(std::move(v)) {}
  AnalyticsParameter(std::string n, const char* v) : name(std::move(n)), value(std::string(v)) {}

  std::string name;
  std::variant<std::int64_t, double, std::string> value;
};

// The analytics client. Events are logged from the main thread; the dependency check answers
// on a worker thread of the client's own. Any call may fail by throwing: the game's event
// methods catch it.
class IAnalytics {
 public:
  // The service's standard events and parameters.
  static constexpr const char* kEventLevelUp = "level_up";
  static constexpr const char* kParameterLevel = "level";
  static constexpr const char* kParameterCharacter = "character";
  static constexpr const char* kEventSpendVirtualCurrency = "spend_virtual_currency";
  static constexpr const char* kParameterItemName = "item_name";
  static constexpr const char* kParameterVirtualCurrencyName = "virtual_currency_name";
  static constexpr const char* kParameterValue = "value";

  virtual ~IAnalytics() = default;

  // Starts the check; `done` runs once, on a worker thread (never the caller's), whatever the
  // outcome. It must not touch game state: hand the answer to engine::MainThread or set an
  // atomic flag.
  virtual void CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> done) = 0;
  // Throws when the client has not started (no successful check yet). Safe from any thread.
  virtual AnalyticsApp DefaultApp() = 0;

  void LogEvent(const std::string& name) { DoLogEvent(name, {}); }
  void LogEvent(const std::string& name, const std::string& parameter, int value) {
    DoLogEvent(name, {{parameter, value}});
  }
  void LogEvent(const std::string& name, const std::string& parameter, std::int64_t value) {
    DoLogEvent(name, {{parameter, value}});
  }
  void LogEvent(const std::string& name, const std::string& parameter, double value) {
    DoLogEvent(name, {{parameter, value}});
  }
  void LogEvent(const std::string& name, const std::string& parameter, const std::string& value) {
    DoLogEvent(name, {{parameter, value}});
  }
  void LogEvent(const std::string& name, const std::string& parameter, const char* value) {
    DoLogEvent(name, {{parameter, value}});
  }
  void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) {
    DoLogEvent(name, parameters);
  }

 protected:
  virtual void DoLogEvent(const std::string& name,
                          const std::vector<AnalyticsParameter>& parameters) = 0;
};

}  // namespace platform
