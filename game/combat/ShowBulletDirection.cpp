#include "combat/ShowBulletDirection.h"

#include "engine/core/ProcessStatics.h"
#include "engine/core/Runtime.h"

engine::Ref<ShowBulletDirection> ShowBulletDirection::Instance;

namespace {
const bool registered =
    engine::ProcessStatics::Register([] { ShowBulletDirection::Instance = nullptr; });
}  // namespace

ShowBulletDirection* ShowBulletDirection::GetInstance() {
  return engine::CachedInstance(Instance);
}
