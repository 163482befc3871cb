#include "combat/PlayersHealthManager.h"

#include "engine/core/ProcessStatics.h"
#include "engine/core/Runtime.h"

engine::Ref<PlayersHealthManager> PlayersHealthManager::Instance;

namespace {
const bool registered =
    engine::ProcessStatics::Register([] { PlayersHealthManager::Instance = nullptr; });
}  // namespace

PlayersHealthManager* PlayersHealthManager::GetInstance() {
  if (!Instance) Instance = engine::FindObjectOfType<PlayersHealthManager>();
  return Instance.get();
}
