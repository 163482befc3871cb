#pragma once

#include <cstdint>
#include <string_view>

// The player's settings as the rest of the game reads them, filled by the settings screen.
class SettingsMainMenu {
 public:
  enum class GraphicsQuality : std::int32_t { LOW = 1, MEDIUM = 2, HIGH = 3, ULTRA = 5 };
  enum class FrameRate : std::int32_t {
    FPS_LOW = 25,
    FPS_MEDIUM = 38,
    FPS_HIGH = 50,
    FPS_ULTRA = 90
  };

  static int SENSITIVITY;
  static bool VIBRATION;
};

constexpr std::string_view NrbfEnumName(SettingsMainMenu::GraphicsQuality) {
  return "SettingsMainMenu+GraphicsQuality";
}
constexpr std::string_view NrbfEnumName(SettingsMainMenu::FrameRate) {
  return "SettingsMainMenu+FrameRate";
}
