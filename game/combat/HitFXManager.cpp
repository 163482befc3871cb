#include "combat/HitFXManager.h"

#include "engine/core/ProcessStatics.h"
#include "engine/core/Runtime.h"

namespace Ostrel {

engine::Ref<HitFXManager> HitFXManager::Instance;

namespace {
const bool registered = engine::ProcessStatics::Register([] { HitFXManager::Instance = nullptr; });
}  // namespace

HitFXManager* HitFXManager::GetInstance() {
  return engine::CachedInstance(Instance);
}

}  // namespace Ostrel
