#include "frontend/SettingsMainMenu.h"

#include "engine/core/ProcessStatics.h"

namespace {
const bool registered = engine::ProcessStatics::Register([] { SettingsMainMenu::SENSITIVITY = 0; });
}
