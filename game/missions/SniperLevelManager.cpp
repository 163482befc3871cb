#include "missions/SniperLevelManager.h"

#include "engine/core/ProcessStatics.h"
#include "engine/core/Runtime.h"

engine::Ref<SniperLevelManager> SniperLevelManager::Instance;

namespace {
const bool registered =
    engine::ProcessStatics::Register([] { SniperLevelManager::Instance = nullptr; });
}  // namespace

SniperLevelManager* SniperLevelManager::GetInstance() {
  return engine::CachedInstance(Instance);
}
