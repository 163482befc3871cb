/*
 * Finds the manager on first use and keeps it in Instance; a search that finds none returns null
 * and is repeated on the next call.
 */
#include "match/OfflineModeGameManager.h"

#include "engine/core/ProcessStatics.h"
#include "engine/core/Runtime.h"

engine::Ref<OfflineModeGameManager> OfflineModeGameManager::Instance;

namespace {
const bool registered =
    engine::ProcessStatics::Register([] { OfflineModeGameManager::Instance = nullptr; });
}

OfflineModeGameManager* OfflineModeGameManager::GetInstance() {
  if (!Instance) Instance = engine::FindObjectOfType<OfflineModeGameManager>();
  return Instance.get();
}
