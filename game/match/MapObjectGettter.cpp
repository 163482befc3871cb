/*
 * Gives access to the shared instance through the engine's cached lookup, and registers a reset
 * that clears it.
 */
#include "match/MapObjectGettter.h"

#include "engine/core/ProcessStatics.h"
#include "engine/core/Runtime.h"

engine::Ref<MapObjectGettter> MapObjectGettter::Instance;

namespace {
const bool registered =
    engine::ProcessStatics::Register([] { MapObjectGettter::Instance = nullptr; });
}  // namespace

MapObjectGettter* MapObjectGettter::GetInstance() {
  return engine::CachedInstance(Instance);
}
