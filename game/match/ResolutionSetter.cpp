#include "match/ResolutionSetter.h"

#include "engine/Engine.h"

engine::Ref<ResolutionSetter> ResolutionSetter::Instance;

namespace {
const bool registered =
    engine::ProcessStatics::Register([] { ResolutionSetter::Instance = nullptr; });
}  // namespace

ResolutionSetter* ResolutionSetter::GetInstance() {
  if (!Instance) Instance = engine::FindObjectOfType<ResolutionSetter>();
  return Instance.get();
}
