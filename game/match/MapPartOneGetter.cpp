/*
 * Lets MapPartsManager find the first industrial part's root through a shared instance, which a
 * registered reset clears.
 */
#include "match/MapPartOneGetter.h"

#include "engine/core/ProcessStatics.h"
#include "engine/core/Runtime.h"

engine::Ref<MapPartOneGetter> MapPartOneGetter::Instance;

namespace {
const bool registered =
    engine::ProcessStatics::Register([] { MapPartOneGetter::Instance = nullptr; });
}  // namespace

MapPartOneGetter* MapPartOneGetter::GetInstance() {
  return engine::CachedInstance(Instance);
}
