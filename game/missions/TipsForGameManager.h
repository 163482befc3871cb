#pragma once

#include <array>
#include <string>
#include <string_view>

// The loading screens' tips: one short table per kind of match, shown in turn. The place in
// each table is kept in the stored settings so a new match shows the next tip.
class TipsForGameManager {
 public:
  static constexpr std::string_view FourVsFourTipsIndexPrefs = "fourv4tipsprefs";
  static constexpr std::string_view SniperTipsIndexPrefs = "snipertipsprefs";
  static constexpr std::string_view SafeGuardTipsIndexPrefs = "safeguardtipsprefs";
  static constexpr std::string_view FireModeTipsIndexPrefs = "firemodetipsprefs";
  static constexpr std::string_view RescueHostagePrefs = "rescuehostagePrefs";
  static constexpr std::string_view CommonTipsIndexPrefs = "Commontipsprefs";

  static const std::array<std::string_view, 5> FourVsFourTips;
  static const std::array<std::string_view, 3> SniperTips;
  static const std::array<std::string_view, 4> SafeguardTips;
  static const std::array<std::string_view, 3> FireModeTips;
  static const std::array<std::string_view, 3> HostageRescueModeTips;
  static const std::array<std::string_view, 3> CommonTips;

  // The tip after the one last shown for `gameMode`; with `UpdateIndex` it becomes the last
  // shown. A mode without a table of its own takes the common tips.
  static std::string GetNextTipbeforeGameplay(std::string_view gameMode, bool UpdateIndex);
  static std::string GetNextCommonTips(bool UpdateIndex);
};
