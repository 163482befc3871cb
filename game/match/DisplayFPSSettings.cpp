/*
 * Defines the display flag, off by default, and registers its reset to off.
 */
#include "match/DisplayFPSSettings.h"

#include "engine/core/ProcessStatics.h"

bool DisplayFPSSettings::ToDisplayFPSInGamePlay = false;

namespace {
const bool registered =
    engine::ProcessStatics::Register([] { DisplayFPSSettings::ToDisplayFPSInGamePlay = false; });
}  // namespace
