#include "combat/PlayerDeadManager.h"

#include "engine/core/ProcessStatics.h"
#include "engine/core/Runtime.h"

engine::Ref<PlayerDeadManager> PlayerDeadManager::Instance;

namespace {
const bool registered =
    engine::ProcessStatics::Register([] { PlayerDeadManager::Instance = nullptr; });
}  // namespace

PlayerDeadManager* PlayerDeadManager::GetInstance() {
  if (!Instance) Instance = engine::FindObjectOfType<PlayerDeadManager>();
  return Instance.get();
}
