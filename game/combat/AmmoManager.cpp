#include "combat/AmmoManager.h"

#include "engine/core/ProcessStatics.h"
#include "engine/core/Runtime.h"

bool AmmoManager::NoNeedToReload = false;

namespace {
const bool registered =
    engine::ProcessStatics::Register([] { AmmoManager::NoNeedToReload = false; });
}  // namespace
