#include "combat/HeadShotAndDoubleKillNotificationManager.h"

#include "engine/core/ProcessStatics.h"
#include "engine/core/Runtime.h"

engine::Ref<HeadShotAndDoubleKillNotificationManager>
    HeadShotAndDoubleKillNotificationManager::Instance;

namespace {
const bool registered = engine::ProcessStatics::Register(
    [] { HeadShotAndDoubleKillNotificationManager::Instance = nullptr; });
}  // namespace

HeadShotAndDoubleKillNotificationManager* HeadShotAndDoubleKillNotificationManager::GetInstance() {
  return engine::CachedInstance(Instance);
}
