#pragma once

#include <string>

#include "support/SoldierArena.h"

class AchievementPanelControler;
class ExtraaTimeManager;
class GameFinishedManager;
class LevelCompletedDisplay;
class Timer;
class WinnerDisplayManager;

namespace testing_support {

// A match scene with the clock, the end panels and the rewards screen from their prefabs, the
// sound players, and the two teams listed as the start-up lists them (the user last).
class MatchEndArena : public SoldierArena {
 protected:
  // Builds the match; call after setting the game mode and level statics.
  void BuildEnd();
  // A soldier added to its team's list before the user (team-mates) or to the opponents.
  MonsterController* AddMate(const std::string& name);
  MonsterController* AddFoe(const std::string& name);

  Timer* clock = nullptr;
  GameFinishedManager* end = nullptr;
  WinnerDisplayManager* winner = nullptr;
  ExtraaTimeManager* offer = nullptr;
  LevelCompletedDisplay* result = nullptr;
  AchievementPanelControler* rewards = nullptr;
};

}  // namespace testing_support
