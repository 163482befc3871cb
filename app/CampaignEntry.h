#pragma once

#include <chrono>
#include <cstddef>
#include <cstdio>
#include <memory>
#include <string>

#include "PlayCommand.h"

class LevelPilot;
class PlayReport;
class LevelDetailsForCampaign;

// `fps play --mode campaign --level N --direct`: one campaign level entered the way the level
// screens leave it (the level, its record, map and part, difficulty, gun, the level-mode flag),
// played by the mission's pilot through the briefing, the start panel and the mission, and
// reported: the mission's texts, the kills, the result and the highest level reached.
class CampaignSession {
 public:
  CampaignSession(const PlayOptions& options, std::FILE* out);
  ~CampaignSession();
  // Checks the options, loads the saved state and the level table, and enters the level;
  // false for bad options.
  bool Begin();
  // One frame; false once the level's end screens have led on or the time limit has passed.
  bool Step();
  PlayResult Finish();

 private:
  PlayOptions options_;
  std::FILE* out_;
  std::unique_ptr<PlayReport> report_;
  std::unique_ptr<LevelPilot> pilot_;
  std::unique_ptr<SavedState> before_;
  std::chrono::steady_clock::time_point wallStart_;
  int mode_ = 0;
  int highestBefore_ = 0;
  int kills_ = 0;
  long frames_ = 0;
  std::size_t pressesSeen_ = 0;
  bool finished_ = false, won_ = false, rewardsShown_ = false;
  std::string ended_, endState_;
};

// Plays the level in the current process, printing the report to `out`.
PlayResult PlayCampaignLevel(const PlayOptions& options, std::FILE* out);
