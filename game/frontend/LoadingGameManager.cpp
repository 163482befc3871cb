/*
 * Keeps the shared reference to the loading manager, found on first demand and dropped when that
 * object is destroyed.
 */
#include "frontend/LoadingGameManager.h"

#include "engine/core/ProcessStatics.h"
#include "engine/core/Runtime.h"

engine::Ref<LoadingGameManager> LoadingGameManager::Instance;

namespace {
const bool registered =
    engine::ProcessStatics::Register([] { LoadingGameManager::Instance = nullptr; });
}

LoadingGameManager* LoadingGameManager::GetInstance() {
  if (!Instance) Instance = engine::FindObjectOfType<LoadingGameManager>();
  return Instance.get();
}

void LoadingGameManager::OnDestroy() {
  // Clears the reference only if it is its own, so another stored instance stays.
  if (Instance.get() == this) Instance = nullptr;
}

void LoadingGameManager::SceneLoading() {}
