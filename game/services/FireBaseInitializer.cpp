/*
 * Defines the atomic start flag, false at first, and registers its reset.
 */
#include "services/FireBaseInitializer.h"

#include "engine/core/ProcessStatics.h"

std::atomic<bool> FireBaseInitializer::IsInitialized{false};

namespace {
const bool registered =
    engine::ProcessStatics::Register([] { FireBaseInitializer::IsInitialized = false; });
}
