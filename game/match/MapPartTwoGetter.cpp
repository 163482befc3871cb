/*
 * Lets MapPartsManager find the second industrial part's root through a shared instance, which a
 * registered reset clears.
 */
#include "match/MapPartTwoGetter.h"

#include "engine/core/ProcessStatics.h"
#include "engine/core/Runtime.h"

engine::Ref<MapPartTwoGetter> MapPartTwoGetter::Instance;

namespace {
const bool registered =
    engine::ProcessStatics::Register([] { MapPartTwoGetter::Instance = nullptr; });
}  // namespace

MapPartTwoGetter* MapPartTwoGetter::GetInstance() {
  return engine::CachedInstance(Instance);
}
