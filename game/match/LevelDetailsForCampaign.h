/*
 * One campaign level's settings as plain data, with no logic. LevelDifficultyManager reads the
 * numbers here as percentages between its own limits.
 */
#pragma once

#include "engine/core/Component.h"

// The record of one campaign level, set in the level list's scene data.
class LevelDetailsForCampaign : public engine::Component {
 public:
  enum class Map { Industrial = 0, Dirt = 1, Winter = 2, SciFi = 3 };
  enum class Weather { Rainy = 0, Sunny = 1, Snow = 2 };
  enum class LevelMode { SniperMode = 0, Hostess = 1, SafeGuard = 2, FireMode = 3, BombDefuse = 4 };
  enum class Gun { Pistol = 0, Rifle = 1, Sniper = 2 };
  enum class IndustrialMapPart { one = 1, two = 2 };

  int ThisLevelNumber = 1;
  Map MapForThisLevel = Map::Industrial;
  Weather WeatherForThisLevel = Weather::Sunny;
  LevelMode ModeForThisLevel = LevelMode::SniperMode;
  Gun GunForThisLevel = Gun::Rifle;
  // A percentage, not hit points: 0 gives the manager's minimum and 100 its maximum.
  int OpponentsLife = 0;
  int OpponentsSpeed = 0;
  int TimeAlocated = 0;
  // Runs backwards, as does ZoomInLevel: 0 gives the manager's maximum and 100 its minimum, so a
  // higher number is harder.
  int Visibility = 0;
  int ZoomInLevel = 0;
  int NumberOfEnemies = 0;
  bool OpponentHasFire = false;
  bool IsNightMode = false;
  int PlayersHealth = 0;
  bool IsFirstLevelOfThisType = false;
  int PositionIndex = 0;
  IndustrialMapPart MapPartForIndustryMap = IndustrialMapPart::one;
  int NumberOfTents = 0;
  bool PlayTutorial = false;
  int RecommendedGunIndex = 0;
};
