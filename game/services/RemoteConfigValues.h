#pragma once

#include <string_view>

// Remote configuration values; so far the ad-before-game switch and the review game.
class RemoteConfigValues {
 public:
  static constexpr std::string_view _askReviewAtLevel = "AskReviewAtLevel";

  static bool ShowAdBeforeGameStarts;
  // The game count at which the review is asked for (a remote value, cached).
  static int AskForReviewAtLevel;

  // The review flow failed: ask again at `val`, remembered for later runs.
  static void AskReviewFailed(int val);
};
