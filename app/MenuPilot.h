#pragma once

#include <cstdio>
#include <functional>
#include <map>
#include <string>
#include <vector>

// What the player means to play, as the menus ask for it.
struct MenuPlan {
  bool campaign = false;
  // The map panel's number: 1 industrial, 3 dirt, 4 winter, 5 science fiction.
  int mapNumber = 3;
  // "sunny", "rain" or "snow" (the science-fiction map asks for none).
  std::string weather = "sunny";
  // "Scar", "AR15" or "Sniper": the gun picker's button.
  std::string gun = "Scar";
  int level = 1;
};

// Takes the menus as a player does, pressing buttons by object name only once they are shown
// and have been on screen for a player's reading time: the consent gate (when it shows), the
// team-match or campaign button, the map or the level's chapter and button, the connection gate,
// the weather, the gun, start, and the low-ammunition panel (cash when it suffices, else a
// video, then Fight). A lock on the way is opened by the game's own unlock: a map by its wins,
// cash or gold, else by its card's rewarded video; a weather when the balance covers it;
// otherwise the pilot gives up and says why. It does nothing inside a match.
class MenuPilot {
 public:
  explicit MenuPilot(MenuPlan plan);
  // Call once per frame, after the frame.
  void Step();
  const std::vector<std::string>& Presses() const { return presses_; }
  // Why the road cannot go on (a lock the player cannot open); empty while it can.
  const std::string& Failure() const { return failure_; }
  // The home screens of the main menu have been shown.
  bool HomeShown() const { return homeShown_; }
  // After the last match, on the home: opens the profile and, once its record and chart have
  // been on screen for the reading time, prints the rows and the chart's dots as the screen
  // shows them. Call once per frame; true when printed, or at once off the main menu.
  bool ShowProfile(std::FILE* out);
  // The profile's record, rows and chart as the open panel shows them.
  static void PrintProfile(std::FILE* out);
  // Something the player does on the home before choosing the mode; it returns true once done.
  void SetHomeErrand(std::function<bool()> errand) { homeErrand_ = std::move(errand); }

 private:
  void PressButtons(const std::string& scene);
  void GameStarter();
  void Campaign();
  void Map();
  void Weather();
  bool Press(const std::string& name);
  bool Shown(const std::string& name) const;
  bool Pressable(const std::string& name) const;
  // True once the object of that name has been shown for the reading time.
  bool Read(const std::string& name);

  MenuPlan plan_;
  std::function<bool()> homeErrand_;
  std::vector<std::string> presses_;
  std::map<std::string, float, std::less<>> firstSeen_;
  std::string scene_, failure_;
  float sceneSince_ = 0.f, nextCheck_ = 0.f, levelPressedAt_ = 0.f;
  bool homeShown_ = false, profileOpened_ = false;
  // What has been done on the current visit of "GameStarter".
  bool mapChosen_ = false, chapterChosen_ = false, levelChosen_ = false, gunChosen_ = false,
       started_ = false, ammoBought_ = false;
  // A locked map's video: wanted once the unlock panel offered nothing, asked while it plays.
  bool videoWanted_ = false, videoAsked_ = false;
  int videoTries_ = 0;
};
