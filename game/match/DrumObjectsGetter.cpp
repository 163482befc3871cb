/*
 * Gives other code one shared access point to the drums' arrow pointers, and registers the reset
 * of that static reference.
 */
#include "match/DrumObjectsGetter.h"

#include "engine/Engine.h"
#include "engine/core/Runtime.h"

engine::Ref<DrumObjectsGetter> DrumObjectsGetter::Instance;

namespace {
const bool registered =
    engine::ProcessStatics::Register([] { DrumObjectsGetter::Instance = nullptr; });
}  // namespace

DrumObjectsGetter* DrumObjectsGetter::GetInstance() {
  return engine::CachedInstance(Instance);
}
