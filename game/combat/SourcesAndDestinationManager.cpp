#include "combat/SourcesAndDestinationManager.h"

#include "engine/core/ProcessStatics.h"
#include "engine/core/Runtime.h"

engine::Ref<SourcesAndDestinationManager> SourcesAndDestinationManager::Instance;

namespace {
const bool registered =
    engine::ProcessStatics::Register([] { SourcesAndDestinationManager::Instance = nullptr; });
}  // namespace

SourcesAndDestinationManager* SourcesAndDestinationManager::GetInstance() {
  if (!Instance) Instance = engine::FindObjectOfType<SourcesAndDestinationManager>();
  return Instance.get();
}
