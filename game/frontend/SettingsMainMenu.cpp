#include "frontend/SettingsMainMenu.h"

#include "engine/core/ProcessStatics.h"

int SettingsMainMenu::SENSITIVITY = 0;

namespace {
const bool registered = engine::ProcessStatics::Register([] { SettingsMainMenu::SENSITIVITY = 0; });
}
