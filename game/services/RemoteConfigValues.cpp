#include "services/RemoteConfigValues.h"

#include <exception>

#include "engine/core/Log.h"
#include "engine/core/ProcessStatics.h"
#include "engine/core/Runtime.h"
#include "engine/storage/Application.h"
#include "engine/storage/Prefs.h"
#include "platform/IRemoteConfig.h"
#include "platform/Services.h"
#include "services/FlagImageDownloader.h"
#include "services/HomeBGImageDownloader.h"
#include "services/UpdateAppManager.h"

bool RemoteConfigValues::ShowAdBeforeGameStarts = false;
bool RemoteConfigValues::ShowInitialStory = false;
bool RemoteConfigValues::UpdateAppCompulsory = false;
bool RemoteConfigValues::AskForUpdate = false;
bool RemoteConfigValues::InternetNeededFor4vs4 = true;
int RemoteConfigValues::CheckInternetAfterLevel = 45;
int RemoteConfigValues::AskForReviewAtLevel = 0;
bool RemoteConfigValues::_askedOnce = false;
bool RemoteConfigValues::_answered = false;

namespace {
using engine::Prefs;

const bool registered = engine::ProcessStatics::Register([] {
  RemoteConfigValues::ShowAdBeforeGameStarts = false;
  RemoteConfigValues::ShowInitialStory = false;
  RemoteConfigValues::UpdateAppCompulsory = false;
  RemoteConfigValues::AskForUpdate = false;
  RemoteConfigValues::InternetNeededFor4vs4 = true;
  RemoteConfigValues::CheckInternetAfterLevel = 45;
  RemoteConfigValues::AskForReviewAtLevel = 0;
  RemoteConfigValues::_askedOnce = false;
  RemoteConfigValues::_answered = false;
});

bool StoredBool(std::string_view key, int defaultValue) {
  return Prefs::GetInt(key, defaultValue) == 1;
}
}  // namespace

void RemoteConfigValues::Awake() {
  if (_askedOnce) return;
  _askedOnce = true;

  ShowAdBeforeGameStarts = StoredBool(_showAdBeforeGame, 0);
  CheckInternetAfterLevel = Prefs::GetInt(_checkInternetAfterLevel, 45);
  AskForReviewAtLevel = Prefs::GetInt(_askReviewAtLevel, 2);
  UpdateAppCompulsory = StoredBool(_updateCompulsary, 0);
  InternetNeededFor4vs4 = StoredBool(_internetNeededFor4v4, 1);
  ShowInitialStory = false;
  CurrentAppVersion = engine::Application::version();
  LatestAppVersion = CurrentAppVersion;
  FlagImageLink = Prefs::GetString(_flagImageLink, DefaultImage);
  HomeBGImageLink = Prefs::GetString(_homeBgLink, DefaultImage);

  try {
    auto& client = platform::Services::Get<platform::IRemoteConfig>();
    client.FetchCompleted().Add([](const bool&) { OnFetchCompleted(); });
    client.FetchConfigs({}, {});
  } catch (const std::exception& e) {
    // Without an answer the cached values stay in force for the run.
    engine::Log::Warning(std::string("remote configuration: fetch not started: ") + e.what());
  }
}

void RemoteConfigValues::AskReviewFailed(int val) {
  AskForReviewAtLevel = val;
  Prefs::SetInt(_askReviewAtLevel, val);
}

void RemoteConfigValues::OnFetchCompleted() {
  if (_answered) return;
  _answered = true;

  // Whatever the client holds now, failed fetch or not, with the in-code defaults.
  auto& client = platform::Services::Get<platform::IRemoteConfig>();
  const std::string currentVersion = engine::Application::version();
  std::string latestVersion = currentVersion;
  std::string flagImageLink(DefaultImage), homeBgImageLink(DefaultImage);
  try {
    ShowAdBeforeGameStarts = client.GetBool(std::string(_showAdBeforeGame), false);
    CheckInternetAfterLevel = client.GetInt(std::string(_checkInternetAfterLevel), 45);
    ShowInitialStory = client.GetBool(std::string(_showInitStory), false);
    AskForReviewAtLevel = client.GetInt(std::string(_askReviewAtLevel), 2);
    latestVersion = client.GetString(std::string(_latestAppVersion), currentVersion);
    UpdateAppCompulsory = client.GetBool(std::string(_updateCompulsary), false);
    AskForUpdate = client.GetBool(std::string(_askForAppUpdate), false);
    flagImageLink = client.GetString(std::string(_flagImageLink), std::string(DefaultImage));
    homeBgImageLink = client.GetString(std::string(_homeBgLink), std::string(DefaultImage));
    InternetNeededFor4vs4 = client.GetBool(std::string(_internetNeededFor4v4), true);
  } catch (const std::exception& e) {
    engine::Log::Warning(std::string("remote configuration: lookup failed: ") + e.what());
  }

  Prefs::SetInt(_showAdBeforeGame, ShowAdBeforeGameStarts ? 1 : 0);
  Prefs::SetInt(_checkInternetAfterLevel, CheckInternetAfterLevel);
  Prefs::SetInt(_askReviewAtLevel, AskForReviewAtLevel);
  Prefs::SetInt(_updateCompulsary, UpdateAppCompulsory ? 1 : 0);
  Prefs::SetInt(_internetNeededFor4v4, InternetNeededFor4vs4 ? 1 : 0);

  // The menu's own copy, while it is there.
  if (auto* self = engine::FindObjectOfType<RemoteConfigValues>()) {
    self->LatestAppVersion = latestVersion;
    self->FlagImageLink = flagImageLink;
    self->HomeBGImageLink = homeBgImageLink;
  }

  if (AskForUpdate && currentVersion != latestVersion) {
    if (UpdateAppManager* prompt = UpdateAppManager::GetInstance())
      prompt->ShowUpdatePanel(UpdateAppCompulsory);
  }
  FlagCheck(flagImageLink);
  BackgroundCheck(homeBgImageLink);
}

void RemoteConfigValues::FlagCheck(const std::string& flagImageLink) {
  FlagImageDownloader* downloader = FlagImageDownloader::GetInstance();
  if (!downloader) return;
  const std::string cached = Prefs::GetString(_flagImageLink, DefaultImage);
  if (flagImageLink == DefaultImage) {
    if (cached != DefaultImage) downloader->GetImageFromStorage(cached);
  } else if (flagImageLink == cached) {
    downloader->GetImageFromStorage(flagImageLink);
  } else {
    downloader->DownloadImage(flagImageLink);
  }
}

void RemoteConfigValues::BackgroundCheck(const std::string& homeBgImageLink) {
  HomeBGImageDownloader* downloader = HomeBGImageDownloader::GetInstancce();
  if (!downloader) return;
  if (homeBgImageLink == DefaultImage) {
    downloader->SetDefaultImage();
    return;
  }
  if (homeBgImageLink == Prefs::GetString(_homeBgLink, DefaultImage))
    downloader->GetImageFromStorage(homeBgImageLink);
  else
    downloader->DownloadImage(homeBgImageLink);
}
