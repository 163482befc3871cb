/*
 * Hands out loading tips in rotation, one table per kind of match. The mode name selects a table
 * and its settings key, and NextOf does the shared work of reading the stored place, stepping it
 * and optionally saving it. As each table has its own key, moving on in one leaves the others
 * where they were.
 */
#include "missions/TipsForGameManager.h"

#include <span>

#include "core/Constants.h"
#include "engine/Engine.h"
#include "match/LevelDesigner.h"

const std::array<std::string_view, 5> TipsForGameManager::FourVsFourTips = {
    "Run faster with ligher guns. Pistols are the lightest.",
    "Move while shooting to dodge bullets.", "Walking with your team mates can be helpful.",
    "Collect healthkits and use them while you are injured.",
    "Using map on top-left of the screen is always helpful"};
const std::array<std::string_view, 3> TipsForGameManager::SniperTips = {
    "Aiming for the head will kill them faster.", "Reload if needed before shooting anyone.",
    "Try killing them in one shot, else they will shoot you back."};
const std::array<std::string_view, 4> TipsForGameManager::SafeguardTips = {
    "Using grenades could be life saving.", "Aim for the head. Headshot kills twice as fast.",
    "Use of helmet and kelvar will increase your health significantly.",
    "Try using recommended weapon to win."};
const std::array<std::string_view, 3> TipsForGameManager::FireModeTips = {
    "Remember you have limited time", "Use arrow guide to locate the enemies' shelters.",
    "Most of the soldiers fail because of the limited time."};
const std::array<std::string_view, 3> TipsForGameManager::HostageRescueModeTips = {
    "Focus on rescuing the hostages more than killing the enemies.",
    "White arrow will guide you towards your destination",
    "Keep the hostages far from explosive drums."};
const std::array<std::string_view, 3> TipsForGameManager::CommonTips = {
    "Playing 4 vs 4 will help you earn more money.",
    "Use Rewards X 2 feature by watching ads, if you really need money",
    "Use of helmet and kelvar will increase your health significantly"};

namespace {
// The table must hold at least one tip, because the result is indexed even when the place starts
// again at 0.
std::string NextOf(std::span<const std::string_view> tips, std::string_view key, bool update) {
  const int length = static_cast<int>(tips.size());
  // With nothing stored the place reads as 0, so the first tip shown is the one at index 1. A
  // table of five then runs 1, 2, 3, 4, 0: a stored 4 gives 5, which is past the end, and wraps.
  const int stored = engine::Prefs::GetInt(key, 0);
  // A stored place outside the table (a damaged or older settings file) starts it again.
  const int next = stored >= -1 && stored + 1 < length ? stored + 1 : 0;
  // Without the update the place stays as it was, so repeated calls return the same tip until an
  // updating call moves on.
  if (update) engine::Prefs::SetInt(key, next);
  return std::string(tips[static_cast<std::size_t>(next)]);
}
}  // namespace

// The name must equal one of the mode constants exactly; an empty or different name falls through
// to the common tips.
std::string TipsForGameManager::GetNextTipbeforeGameplay(std::string_view gameMode,
                                                         bool UpdateIndex) {
  if (gameMode == Constants::GameMode4vs4)
    return NextOf(FourVsFourTips, FourVsFourTipsIndexPrefs, UpdateIndex);
  if (gameMode == LevelDesigner::FireMode)
    return NextOf(FireModeTips, FireModeTipsIndexPrefs, UpdateIndex);
  if (gameMode == LevelDesigner::SniperMode)
    return NextOf(SniperTips, SniperTipsIndexPrefs, UpdateIndex);
  if (gameMode == LevelDesigner::RescueHostessMode)
    return NextOf(HostageRescueModeTips, RescueHostagePrefs, UpdateIndex);
  if (gameMode == LevelDesigner::SafeGuardMode)
    return NextOf(SafeguardTips, SafeGuardTipsIndexPrefs, UpdateIndex);
  return GetNextCommonTips(UpdateIndex);
}

std::string TipsForGameManager::GetNextCommonTips(bool UpdateIndex) {
  return NextOf(CommonTips, CommonTipsIndexPrefs, UpdateIndex);
}
