#pragma once

#include <string>

// The game's analytics events, one static method per event. Only the events the saved-state
// classes send are declared so far; they send nothing yet.
class FireBaseEventsManagerTorvik {
 public:
  static void NewGunUnlocked(const std::string& /*gunsName*/) {}
  // "Language_" + the chosen language's name.
  static void SetLanguage(const std::string& /*languageName*/) {}
  static void RewardedAdViewFailed() {}
  static void LifeAddedInLevel() {}
  static void LifeAddedIn4vs4() {}
  static void FourVsFourWon() {}
  static void FourVsFourLost() {}
  static void RewardDoubled() {}
  static void LevelGameFinished(int /*levelNum*/, int /*EnemiesKilled*/) {}
};
