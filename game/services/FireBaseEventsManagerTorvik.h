#pragma once

#include <string>

// The game's analytics events, one static method per event. Only the events the saved-state
// classes send are declared so far; they send nothing yet.
class FireBaseEventsManagerTorvik {
 public:
  static void NewGunUnlocked(const std::string& /*gunsName*/) {}
  static void PlayersTotalReturns(int /*val*/) {}
  static void LogCustomEvent(const std::string& /*s*/) {}
  static void BoughtGrenade() {}
};
