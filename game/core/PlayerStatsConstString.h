/*
 * Supplies the caption text for the profile statistics as compile-time views of string literals,
 * which stay valid for the whole run and need no owner.
 */
#pragma once

#include <string_view>

// Captions of the profile statistics.
struct PlayerStatsConstString {
  static constexpr std::string_view TotalKills = "TOTAL KILLS";
  static constexpr std::string_view TotalDeath = "TOTAL DEATH";
  static constexpr std::string_view TotalBulletFires = "TOTAL BULLETS FIRED";
  static constexpr std::string_view TotalGrenades = "TOTAL GRENADES FIRED";
  static constexpr std::string_view TotalHeadShot = "TOTAL HEADSHOTS";
  // The caption describes a ratio, kills per death, not a percentage.
  static constexpr std::string_view KillToDeathPercentage = "KILL PER DEATH";
  static constexpr std::string_view TotalCash = "TOTAL CASH";
  static constexpr std::string_view TotalGold = "TOTAL GOLD";
  static constexpr std::string_view TotalWins = "TOTAL WINS";
};
