#include "match/ResolutionSetter.h"

#include "engine/Engine.h"
#include "engine/core/Runtime.h"

engine::Ref<ResolutionSetter> ResolutionSetter::Instance;

namespace {
const bool registered =
    engine::ProcessStatics::Register([] { ResolutionSetter::Instance = nullptr; });
}  // namespace

ResolutionSetter* ResolutionSetter::GetInstance() {
  return engine::CachedInstance(Instance);
}
