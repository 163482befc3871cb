#include "match/NarrationDuringGameManager.h"

#include "engine/Engine.h"

engine::Ref<NarrationDuringGameManager> NarrationDuringGameManager::Instance;

namespace {
const bool registered =
    engine::ProcessStatics::Register([] { NarrationDuringGameManager::Instance = nullptr; });
}  // namespace

NarrationDuringGameManager* NarrationDuringGameManager::GetInstance() {
  if (!Instance) Instance = engine::FindObjectOfType<NarrationDuringGameManager>();
  return Instance.get();
}
