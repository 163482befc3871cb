#include "missions/SafeGuardLevel.h"

#include "engine/core/ProcessStatics.h"
#include "engine/core/Runtime.h"

engine::Ref<SafeGuardLevel> SafeGuardLevel::Instance;

namespace {
const bool registered =
    engine::ProcessStatics::Register([] { SafeGuardLevel::Instance = nullptr; });
}  // namespace

SafeGuardLevel* SafeGuardLevel::GetInstance() {
  return engine::CachedInstance(Instance);
}
