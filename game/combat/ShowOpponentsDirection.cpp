#include "combat/ShowOpponentsDirection.h"

#include "engine/core/ProcessStatics.h"
#include "engine/core/Runtime.h"

engine::Ref<ShowOpponentsDirection> ShowOpponentsDirection::Instance;

namespace {
const bool registered =
    engine::ProcessStatics::Register([] { ShowOpponentsDirection::Instance = nullptr; });
}  // namespace

ShowOpponentsDirection* ShowOpponentsDirection::GetInstance() {
  return engine::CachedInstance(Instance);
}
