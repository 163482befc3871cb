#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

class LevelDetailsForCampaign;

// The campaign level's difficulty: the record's percentages turned into values when the level
// is picked, applied to the user and the opponents when the match starts. It lives on the
// level table's object, so the values picked before a match are the ones the match finds.
class LevelDifficultyManager : public engine::Component {
 public:
  static engine::Ref<LevelDifficultyManager> Instance;
  static LevelDifficultyManager* GetInstance();

  int OpponentsLife = 0;
  float OpponentsSpeed = 0.f;
  float ZoomInLevel = 0.f;
  float Visibility = 0.f;
  int NumberOfEnemies = 0;
  bool OpponentsHaveFire = false;
  int PlayersHealth = 0;
  int MagazinesCapacity = 0;
  int MinOpponentsLife = 0, MaxOpponentsLife = 0;
  float MinOpponentsSpeed = 0.f, MaxOpponentsSpeed = 0.f;
  float MinZoominLevel = 0.f, MaxZoomInLevel = 0.f;
  float MinVisibility = 0.f, MaxVisibility = 0.f;
  int MinPlayersHealth = 0, MaxPlayersHealth = 0;

  void SetLevelsDifficultyValues(const LevelDetailsForCampaign& record);
  void SetValuesForThisLevelwWhileGameStarts();
  void SetPlayersHealthForTest(int /*value*/) {}
  void SetOpponentsHealthForTest(int /*value*/) {}
};
