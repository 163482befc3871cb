#pragma once

#include <string>
#include <string_view>

#include "engine/core/Component.h"

// The game's remotely steered switches. They live in statics for the whole run; most are cached
// in the stored settings so that the next start has them before its fetch answers. One fetch per
// process, acted on once.
class RemoteConfigValues : public engine::Component {
 public:
  // Remote keys; each cached value is stored under its remote key.
  static constexpr std::string_view _showAdBeforeGame = "ShowAdBeforeGame";
  static constexpr std::string_view _checkInternetAfterLevel = "CheckInternetAfterLevel";
  static constexpr std::string_view _showInitStory = "ShowInitStory";
  static constexpr std::string_view _askReviewAtLevel = "AskReviewAtLevel";
  static constexpr std::string_view _latestAppVersion = "LatestAppVersion";
  static constexpr std::string_view _updateCompulsary = "UpdateCompulsary";
  static constexpr std::string_view _askForAppUpdate = "AskForAppUpdate";
  static constexpr std::string_view _flagImageLink = "FlagImageLink";
  static constexpr std::string_view _homeBgLink = "HomeBgLink";
  static constexpr std::string_view _internetNeededFor4v4 = "InternetNeededFor4v4";
  // An image name meaning "no custom image".
  static constexpr std::string_view DefaultImage = "Default";

  static bool ShowAdBeforeGameStarts;
  static bool ShowInitialStory;
  static bool UpdateAppCompulsory;
  static bool AskForUpdate;
  static bool InternetNeededFor4vs4;
  static int CheckInternetAfterLevel;
  static int AskForReviewAtLevel;
  static bool _askedOnce;
  // The first fetch answer of the run has been handled.
  static bool _answered;

  std::string CurrentAppVersion;
  std::string LatestAppVersion;
  std::string FlagImageLink;
  std::string HomeBGImageLink;

  void Awake() override;

  // The review flow failed: ask again at `val`, remembered for later runs.
  static void AskReviewFailed(int val);

  // The fetch-completed handler. It keeps no pointer to the component: an answer arriving after
  // the menu is gone still fills the statics and the cache and runs the image checks. Only the
  // first answer of the run counts.
  static void OnFetchCompleted();

 private:
  static void FlagCheck(const std::string& flagImageLink);
  static void BackgroundCheck(const std::string& homeBgImageLink);
};
