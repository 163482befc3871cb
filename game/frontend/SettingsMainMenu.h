#pragma once

// The player's settings, filled by the settings screen.
class SettingsMainMenu {
 public:
  static int SENSITIVITY;
  static bool VIBRATION;
};
