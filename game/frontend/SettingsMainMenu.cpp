#include "frontend/SettingsMainMenu.h"

#include "engine/core/ProcessStatics.h"

int SettingsMainMenu::SENSITIVITY = 0;
bool SettingsMainMenu::VIBRATION = false;

namespace {
const bool registered = engine::ProcessStatics::Register([] {
  SettingsMainMenu::SENSITIVITY = 0;
  SettingsMainMenu::VIBRATION = false;
});
}
