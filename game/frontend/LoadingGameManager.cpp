#include "frontend/LoadingGameManager.h"

#include <algorithm>
#include <string>

#include "core/Constants.h"
#include "core/FetchingAndUpdatingPlayerManagerMainMenu.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/ProcessStatics.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/presentation/AudioSource.h"
#include "engine/presentation/Camera.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Slider.h"
#include "match/MapPartsManager.h"
#include "services/RemoteConfigValues.h"
#include "services/ShowAdOnButtonClickMainMenu.h"

engine::Ref<LoadingGameManager> LoadingGameManager::Instance;

namespace {
const bool registered =
    engine::ProcessStatics::Register([] { LoadingGameManager::Instance = nullptr; });
}

LoadingGameManager* LoadingGameManager::GetInstance() {
  if (!Instance) Instance = engine::FindObjectOfType<LoadingGameManager>();
  return Instance.get();
}

void LoadingGameManager::SceneLoading() {
  if (_loadingStarted) {
    engine::Log::Warning("LoadingGameManager: the match is already loading");
    return;
  }
  const int part = MapPartsManager::_mapPart;
  if (part < 1 || part > 5) {
    engine::Log::Error("LoadingGameManager: no map part " + std::to_string(part) +
                       "; the match is not loaded");
    return;
  }
  _loadingStarted = true;

  if (MapSelectionPanle) MapSelectionPanle->SetActive(false);
  if (LevelsPanel) LevelsPanel->SetActive(false);
  if (LoadingPanel) LoadingPanel->SetActive(true);
  if (GunUpgradeCamera) GunUpgradeCamera->gameObject()->SetActive(false);
  if (MainCamera) MainCamera->gameObject()->SetActive(true);

  if (auto* data = FetchingAndUpdatingPlayerManagerMainMenu::GetInstance())
    if (auto* music = data->gameObject()->GetComponent<engine::AudioSource>()) music->Stop();

  StartCoroutine(StartLoadingScene());
}

engine::Coroutine LoadingGameManager::StartLoadingScene() {
  co_await engine::NextFrame{};

  if (ShowAdOnButtonClickMainMenu::ShowAdBeforeGameStart &&
      RemoteConfigValues::ShowAdBeforeGameStarts &&
      engine::Prefs::GetInt(ShowAdOnButtonClickMainMenu::IsThisVeryFirstGame, 0) == 0)
    engine::Prefs::SetInt(ShowAdOnButtonClickMainMenu::IsThisVeryFirstGame, 1);

  const int part = MapPartsManager::_mapPart;
  if (part == 1 || part == 2) engine::Prefs::SetInt(Constants::MapPart, part);
  if (part >= 1 && part <= 5)
    LoadSceneOperation = engine::SceneManager::LoadSceneAsync(Constants::GameComponentsScene);

  while (!LoadSceneOperation) co_await engine::NextFrame{};

  int i = 0;
  while (i < 100) {
    const float p = LoadSceneOperation->progress() * 100.f;
    if (p >= static_cast<float>(i)) {
      if (LoadingSlider) LoadingSlider->SetValue(static_cast<float>(i));
      ++i;
    } else if (LoadingSlider) {
      LoadingSlider->SetValue(p);
    }
    co_await engine::NextFrame{};
  }
}

const engine::MethodTable* LoadingGameManager::Methods() const {
  static const engine::MethodTable table =
      engine::MethodTable().Add("SceneLoading", &LoadingGameManager::SceneLoading);
  return &table;
}
