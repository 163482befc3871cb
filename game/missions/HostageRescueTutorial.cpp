#include "missions/HostageRescueTutorial.h"

#include "engine/core/ProcessStatics.h"
#include "engine/core/Runtime.h"

engine::Ref<HostageRescueTutorial> HostageRescueTutorial::Instance;

namespace {
const bool registered =
    engine::ProcessStatics::Register([] { HostageRescueTutorial::Instance = nullptr; });
}  // namespace

HostageRescueTutorial* HostageRescueTutorial::GetInstance() {
  return engine::CachedInstance(Instance);
}
