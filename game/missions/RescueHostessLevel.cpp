#include "missions/RescueHostessLevel.h"

#include "engine/core/ProcessStatics.h"
#include "engine/core/Runtime.h"

engine::Ref<RescueHostessLevel> RescueHostessLevel::Instance;

namespace {
const bool registered =
    engine::ProcessStatics::Register([] { RescueHostessLevel::Instance = nullptr; });
}  // namespace

RescueHostessLevel* RescueHostessLevel::GetInstance() {
  return engine::CachedInstance(Instance);
}
