#include "match/HealthObjectsGetter.h"

#include "engine/core/ProcessStatics.h"
#include "engine/core/Runtime.h"

engine::Ref<HealthObjectsGetter> HealthObjectsGetter::Instance;

namespace {
const bool registered =
    engine::ProcessStatics::Register([] { HealthObjectsGetter::Instance = nullptr; });
}  // namespace

HealthObjectsGetter* HealthObjectsGetter::GetInstance() {
  if (!Instance) Instance = engine::FindObjectOfType<HealthObjectsGetter>();
  return Instance.get();
}
