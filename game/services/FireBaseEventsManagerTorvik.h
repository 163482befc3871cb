#pragma once

#include <string>

// The game's analytics events, one static method per event. Every method catches any failure
// of the analytics client: an analytics fault never stops the caller.
class FireBaseEventsManagerTorvik {
 public:
  static void RewardedAdViewed();
  static void RewardedAdViewFailed();
  static void CampaignModeLevelStarted(int level);
  static void FourVsFourStarted();
  static void MapSelected(const std::string& mapName);
  static void LogCustomEvent(const std::string& s);
  static void SetLanguage(const std::string& language);
  static void NewGunUnlocked(const std::string& gunsName);
  static void PlayersTotalReturns(int val);
  static void FourVsFourWon();
  static void FourVsFourLost();
  static void TrackFrameRate(int framerate);
  static void SkinUnlocked();
  static void RewardDoubled();
  static void LifeAddedInLevel();
  static void LifeAddedIn4vs4();
  static void CameFromNotification();
  static void BoughtGrenade();
  static void LevelGameFinished(int levelNum, int EnemiesKilled);

  // The names the events go out under.
  static std::string CampaignLevelEventName(int level);
  // Empty when the return count is not reported.
  static std::string ReturnsEventName(int val);
  static std::string FrameRateEventName(int framerate);
};
