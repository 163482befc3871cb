#include "services/RemoteConfigValues.h"

#include "engine/core/ProcessStatics.h"

bool RemoteConfigValues::ShowAdBeforeGameStarts = false;

namespace {
const bool registered =
    engine::ProcessStatics::Register([] { RemoteConfigValues::ShowAdBeforeGameStarts = false; });
}  // namespace
