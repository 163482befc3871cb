// The remote configuration, as the game takes it: the local client fetches "remote_config.json"
// and the main menu's remote values read every key from it, cache what they cache, and hand the
// picture names to the downloaders. Any answer ends in values the game can use; what was cached
// is what the next start begins with.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "FuzzFolder.h"
#include "engine/Engine.h"
#include "platform/LocalRemoteConfig.h"
#include "services/FlagImageDownloader.h"
#include "services/HomeBGImageDownloader.h"
#include "services/RemoteConfigValues.h"
#include "services/UpdateAppManager.h"

using engine::GameObject;
using R = RemoteConfigValues;

namespace {

// The main menu's remote-configuration objects.
void OpenMenu() {
  engine::SceneManager::RegisterScene("menu", [](engine::Scene&) {
    auto* update = GameObject::Create("UpdateApp")->AddComponent<UpdateAppManager>();
    update->UpdatePanel = GameObject::Create("UpdatePanel");
    update->UpdatePanelCloseButton =
        GameObject::Create("UpdatePanelCloseButton", update->UpdatePanel->transform());
    update->UpdatePanel->SetActive(false);
    GameObject::Create("Flag")->AddComponent<FlagImageDownloader>();
    GameObject::Create("HomeBg")->AddComponent<HomeBGImageDownloader>();
    GameObject::Create("RemoteConfig")->AddComponent<R>();
  });
  engine::SceneManager::LoadScene("menu");
  engine::Runtime::Get().Frame(0.02f);
}

struct Cached {
  bool showAd, updateCompulsory, internetNeeded;
  int checkInternetAfter, askReviewAt;
  bool operator==(const Cached&) const = default;
};

Cached Now() {
  return {R::ShowAdBeforeGameStarts, R::UpdateAppCompulsory, R::InternetNeededFor4vs4,
          R::CheckInternetAfterLevel, R::AskForReviewAtLevel};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  engine::Runtime::Reset();
  engine::SceneManager::ClearBuildList();
  fuzz::FreshFolder();
  fuzz::Put(platform::LocalRemoteConfig::kFile, data, size);

  OpenMenu();
  const double until = engine::Time::unscaledTimeExact + platform::LocalRemoteConfig::kFetchSeconds;
  while (engine::Time::unscaledTimeExact <= until) engine::Runtime::Get().Frame(0.25f);
  if (!R::_answered) std::abort();  // the fetch must have completed, whatever it read
  const Cached fetched = Now();
  if (!engine::Prefs::Save()) std::abort();

  // The next start, before its own fetch answers, runs on what this one cached.
  engine::Runtime::Reset();
  engine::SceneManager::ClearBuildList();
  OpenMenu();
  if (!(Now() == fetched)) std::abort();

  engine::Runtime::Reset();
  engine::SceneManager::ClearBuildList();
  fuzz::ForgetLog();
  return 0;
}
