/*
 * Builds analytics event names and sends them through the analytics service. Events without
 * parameters go through Plain, which calls Safely; the two with parameters call Safely directly.
 * Safely looks up the service and sends inside one try block, so an exception ends as a logged
 * warning and game code carries on. The name builders are separate from the senders, and
 * ReturnsEventName may give an empty name, meaning that nothing is to be sent.
 */
#include "services/FireBaseEventsManagerTorvik.h"

#include <exception>
#include <vector>

#include "core/RemoteValueFetch.h"
#include "engine/Engine.h"
#include "platform/IAnalytics.h"
#include "platform/Services.h"

namespace {
using platform::IAnalytics;

// Runs the sender before returning, so lambdas may capture the caller's locals by reference, as
// Plain does.
template <class Send>
void Safely(const char* event, Send send) {
  try {
    send(platform::Services::Get<IAnalytics>());
  } catch (const std::exception& ex) {
    engine::Log::Warning(std::string("analytics: ") + event + " was not sent: " + ex.what());
  } catch (...) {
    engine::Log::Warning(std::string("analytics: ") + event + " was not sent");
  }
}

void Plain(const std::string& name) {
  Safely(name.c_str(), [&name](IAnalytics& a) { a.LogEvent(name); });
}
}  // namespace

// Pads to two digits: 7 gives level_07 and 12 gives level_12.
std::string FireBaseEventsManagerTorvik::CampaignLevelEventName(int level) {
  return (level <= 9 ? "level_0" : "level_") + std::to_string(level);
}

// Names counts up to 9, then multiples of 5 below 50: 7 gives came_7_times and 45 gives
// came_45_times, while 12 and 50 give an empty name.
std::string FireBaseEventsManagerTorvik::ReturnsEventName(int val) {
  if (val <= 9 || (val < 50 && val % 5 == 0)) return "came_" + std::to_string(val) + "_times";
  return {};
}

// The tests run from high to low and the first match wins, so their order matters: 45 gives
// fps_above_40, 25 gives fps_above_20 and 20 gives fps_below_20.
std::string FireBaseEventsManagerTorvik::FrameRateEventName(int framerate) {
  if (framerate > 50) return "fps_above_50";
  if (framerate > 40) return "fps_above_40";
  if (framerate > 35) return "fps_above_35";
  if (framerate > 30) return "fps_above_30";
  if (framerate > 25) return "fps_above_25";
  if (framerate <= 20) return "fps_below_20";
  return "fps_above_20";
}

void FireBaseEventsManagerTorvik::RewardedAdViewed() {
  Plain("rew_ad_viewed");
}
void FireBaseEventsManagerTorvik::RewardedAdViewFailed() {
  Plain("rew_ad_failed");
}
void FireBaseEventsManagerTorvik::CampaignModeLevelStarted(int level) {
  Plain(CampaignLevelEventName(level));
}
void FireBaseEventsManagerTorvik::FourVsFourStarted() {
  Plain("foufvsfour_started");
}
void FireBaseEventsManagerTorvik::MapSelected(const std::string& mapName) {
  Plain("Map_Selected_" + mapName);
}
void FireBaseEventsManagerTorvik::LogCustomEvent(const std::string& s) {
  Plain(s);
}
void FireBaseEventsManagerTorvik::SetLanguage(const std::string& language) {
  Plain("Language_" + language);
}
void FireBaseEventsManagerTorvik::NewGunUnlocked(const std::string& gunsName) {
  Plain(gunsName + "_unlocked");
}
void FireBaseEventsManagerTorvik::PlayersTotalReturns(int val) {
  const std::string name = ReturnsEventName(val);
  if (!name.empty()) Plain(name);
}
void FireBaseEventsManagerTorvik::FourVsFourWon() {
  Plain("fourvsfour_won");
}
void FireBaseEventsManagerTorvik::FourVsFourLost() {
  Plain("fourvsfour_lost");
}
void FireBaseEventsManagerTorvik::TrackFrameRate(int framerate) {
  Plain(FrameRateEventName(framerate));
}
void FireBaseEventsManagerTorvik::SkinUnlocked() {
  Plain("skin_unlocked");
}
void FireBaseEventsManagerTorvik::RewardDoubled() {
  Plain("reward_doubled");
}
void FireBaseEventsManagerTorvik::LifeAddedInLevel() {
  Plain("level_life_add");
}
void FireBaseEventsManagerTorvik::LifeAddedIn4vs4() {
  Plain("fourvfour_life_add");
}
void FireBaseEventsManagerTorvik::CameFromNotification() {
  Plain("Came_from_noti");
}

void FireBaseEventsManagerTorvik::BoughtGrenade() {
  // The price is read when the event is sent, so it follows the value RemoteValueFetch holds at
  // that time.
  Safely(IAnalytics::kEventSpendVirtualCurrency, [](IAnalytics& a) {
    a.LogEvent(IAnalytics::kEventSpendVirtualCurrency,
               std::vector<platform::AnalyticsParameter>{
                   {IAnalytics::kParameterItemName, "Grenade"},
                   {IAnalytics::kParameterValue, RemoteValueFetch::GrenadePrice},
                   {IAnalytics::kParameterVirtualCurrencyName, "Cash"}});
  });
}

void FireBaseEventsManagerTorvik::LevelGameFinished(int levelNum, int EnemiesKilled) {
  Safely(IAnalytics::kEventLevelUp, [levelNum, EnemiesKilled](IAnalytics& a) {
    // The tot_kills key is a plain string, whereas the other two keys come from IAnalytics
    // constants.
    a.LogEvent(IAnalytics::kEventLevelUp, std::vector<platform::AnalyticsParameter>{
                                              {IAnalytics::kParameterLevel, levelNum},
                                              {IAnalytics::kParameterCharacter, "player"},
                                              {"tot_kills", EnemiesKilled}});
  });
}
