#include "services/FireBaseInitializer.h"

#include "engine/core/ProcessStatics.h"

bool FireBaseInitializer::IsInitialized = false;

namespace {
const bool registered =
    engine::ProcessStatics::Register([] { FireBaseInitializer::IsInitialized = false; });
}
