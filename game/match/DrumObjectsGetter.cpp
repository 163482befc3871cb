#include "match/DrumObjectsGetter.h"

#include "engine/Engine.h"

engine::Ref<DrumObjectsGetter> DrumObjectsGetter::Instance;

namespace {
const bool registered =
    engine::ProcessStatics::Register([] { DrumObjectsGetter::Instance = nullptr; });
}  // namespace

DrumObjectsGetter* DrumObjectsGetter::GetInstance() {
  if (!Instance) Instance = engine::FindObjectOfType<DrumObjectsGetter>();
  return Instance.get();
}
