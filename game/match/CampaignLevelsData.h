#pragma once

#include <vector>

#include "match/LevelDetailsForCampaign.h"

namespace engine {
class GameObject;
}
class EditorDataFile;

// The campaign's authored levels ("levels.json" in the data root): every level record in
// order and the five chapter sizes. A record with a bad field is reported with the file and
// field; a level whose record cannot be used ends the list there, so level n stays at n - 1.
struct CampaignLevelsData {
  // One level's values, as LevelDetailsForCampaign holds them.
  struct Record {
    int ThisLevelNumber = 0;
    int MapForThisLevel = 0, WeatherForThisLevel = 0, ModeForThisLevel = 0, GunForThisLevel = 0;
    int OpponentsLife = 0, OpponentsSpeed = 0, TimeAlocated = 0, Visibility = 0, ZoomInLevel = 0;
    int NumberOfEnemies = 0;
    bool OpponentHasFire = false, IsNightMode = false;
    int PlayersHealth = 0;
    bool IsFirstLevelOfThisType = false;
    int PositionIndex = 0, MapPartForIndustryMap = 1, NumberOfTents = 0;
    bool PlayTutorial = false;
    int RecommendedGunIndex = 0;

    void ApplyTo(LevelDetailsForCampaign& record) const;
  };

  static constexpr const char* kFileName = "levels.json";
  static constexpr int kChapters = 5;

  std::vector<int> chapterSizes;
  std::vector<Record> levels;

  // `catalogueSize` bounds RecommendedGunIndex (the gun catalogue's length).
  static CampaignLevelsData Load(int catalogueSize);
  // The mission rules a record must keep, each mended with a report (file and field): a
  // type's first level alone has IsFirstLevelOfThisType, and PlayTutorial equal to it; a sniper
  // level asks at most 4 enemies; a shelter level 1 to its map's smallest shelter set of tents;
  // PositionIndex names a set of the map (on the industrial map a hostage set of the record's
  // part). Run by Load.
  void CheckMissions(const EditorDataFile& f);
  // One child of `table` per level, in order, each with its record and its gun-upgrade test.
  void AddTo(engine::GameObject* table) const;
};
