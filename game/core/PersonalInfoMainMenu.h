/*
 * Holds the profile's counters, ratings, balances and texts as plain values, with no logic that
 * keeps them consistent. NrbfFields presents them one by one, by name, to whatever visitor it is
 * given, so reading and writing can share one field list.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The player profile. Its texts are absent until set: an absent text is saved as null and an
// empty one as an empty text, so either reads back as it was written.
struct PersonalInfoMainMenu {
  std::uint8_t Gender = 0;
  std::uint32_t TotalGame = 0;
  std::uint32_t TotalDeaths = 0;
  std::uint32_t TotalKills = 0;
  std::uint32_t TotalGrenades = 0;
  std::uint32_t TotalHeadShot = 0;
  std::uint32_t TotalBulletFires = 0;
  std::uint32_t TotalWins = 0;
  float KillToDeathRatio = 0.f;
  float WinPercentage = 0.f;
  float PlayerRating = 0.f;
  // Both balances are unsigned: taking 50 from 30 would wrap to a huge amount, so compare before
  // subtracting.
  std::uint64_t TotalCash = 0;
  std::uint64_t TotalGold = 0;
  std::optional<std::string> UserName;
  std::optional<std::string> Email;
  std::optional<std::string> UserId;
  std::optional<std::string> Country;
  std::optional<std::string> ProfileImageLocation;

  // Compares field by field. An absent text differs from an empty one, and a NaN in a ratio makes
  // a profile unequal even to itself.
  bool operator==(const PersonalInfoMainMenu&) const = default;

  static constexpr std::string_view kNrbfTypeName = "PersonalInfoMainMenu";
  static constexpr bool kNrbfByReference = true;
  // S is deduced, so the same list serves a const profile and a mutable one.
  template <class S, class F>
  static void NrbfFields(S& s, F&& field) {
    field("Gender", s.Gender);
    field("TotalGame", s.TotalGame);
    field("TotalDeaths", s.TotalDeaths);
    field("TotalKills", s.TotalKills);
    field("TotalGrenades", s.TotalGrenades);
    field("TotalHeadShot", s.TotalHeadShot);
    field("TotalBulletFires", s.TotalBulletFires);
    field("TotalWins", s.TotalWins);
    field("KillToDeathRatio", s.KillToDeathRatio);
    field("WinPercentage", s.WinPercentage);
    field("PlayerRating", s.PlayerRating);
    field("TotalCash", s.TotalCash);
    field("TotalGold", s.TotalGold);
    field("UserName", s.UserName);
    field("Email", s.Email);
    field("UserId", s.UserId);
    field("Country", s.Country);
    field("ProfileImageLocation", s.ProfileImageLocation);
  }
};
