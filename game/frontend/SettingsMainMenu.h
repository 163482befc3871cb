#pragma once

#include <cstdint>
#include <string_view>

struct ControlsDataSettingsMainMenu;
struct MediaDataSettingsMainMenu;

// The player's settings as the rest of the game reads them, kept up to date by the settings
// screen.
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
  static bool AUTO_FIRE;
  static bool VIBRATION;
  static GraphicsQuality GRAPHICS_QUALITY;
  static FrameRate FRAME_RATE;
  static int MUSIC;
  static int SOUND_EFFECTS;
  static int FIELD_OF_VIEW;

  // Copies a settings record into the statics; from then on they count as loaded.
  static void Set(const ControlsDataSettingsMainMenu& controls,
                  const MediaDataSettingsMainMenu& media);
  // Whether the statics hold the player's settings (set from a record or loaded) in this run.
  static bool IsLoaded();
  // Fills the statics, if nothing has yet in this run, as the settings screen would when it
  // starts: from the settings file, or from the authored defaults when the file is missing or
  // unreadable. Saving the statics before this would write zeros over the
  // player's settings.
  static void EnsureLoaded();
};

constexpr std::string_view NrbfEnumName(SettingsMainMenu::GraphicsQuality) {
  return "SettingsMainMenu+GraphicsQuality";
}
constexpr std::string_view NrbfEnumName(SettingsMainMenu::FrameRate) {
  return "SettingsMainMenu+FrameRate";
}
