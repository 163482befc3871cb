#include "SavedStateBoot.h"

#include <string>

#include "core/RemoteValueFetch.h"
#include "engine/Engine.h"
#include "frontend/SettingsMainMenu.h"
#include "scenes/PersistentDataPrefab.h"

namespace {
constexpr float kStep = 0.05f;
}  // namespace

void BootSavedState(std::string_view sceneName, void (*placeMore)()) {
  engine::SceneManager::RegisterScene(std::string(sceneName), [placeMore](engine::Scene&) {
    if (placeMore) placeMore();
    engine::Instantiate(PersistentDataPrefab::Make());
    PersistentDataPrefab::PlaceLoaders();
  });
  engine::SceneManager::LoadScene(sceneName);
  engine::Runtime::Get().Frame(kStep);
  // Every match reads the look sensitivity and the rest from the start, stored or default.
  SettingsMainMenu::EnsureLoaded();
  RemoteValueFetch::FetchDataFromRemote();
}
