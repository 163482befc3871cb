#include "combat/WhoKillsWhomDisplay.h"

#include "engine/core/ProcessStatics.h"
#include "engine/core/Runtime.h"

engine::Ref<WhoKillsWhomDisplay> WhoKillsWhomDisplay::Instance;

namespace {
const bool registered =
    engine::ProcessStatics::Register([] { WhoKillsWhomDisplay::Instance = nullptr; });
}  // namespace

WhoKillsWhomDisplay* WhoKillsWhomDisplay::GetInstance() {
  return engine::CachedInstance(Instance);
}
