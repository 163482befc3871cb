#pragma once

#include <string>

#include "frontend/ControlsDataSettingsMainMenu.h"
#include "frontend/MediaDataSettingsMainMenu.h"

class SettingsManagerMainMenu;

// The settings screen's authored values ("settings_screen.json" in the data root): the default
// settings, the slider ranges and the toggle pictures. A bad value is reported with the file
// and field, and the built-in value below is used.
struct SettingsEditorData {
  struct Range {
    float min = 0.f;
    float max = 100.f;
  };

  ControlsDataSettingsMainMenu controls{180, false, true};
  MediaDataSettingsMainMenu media{SettingsMainMenu::GraphicsQuality::MEDIUM,
                                  SettingsMainMenu::FrameRate::FPS_HIGH, 60, 70, 80};
  Range sensitivity{20.f, 400.f};
  Range fieldOfView{50.f, 90.f};
  Range music{0.f, 100.f};
  Range soundEffects{0.f, 100.f};
  std::string toggleOnSprite = "toggle_on";
  std::string toggleOffSprite = "toggle_off";

  static constexpr const char* kFileName = "settings_screen.json";
  static SettingsEditorData Load();
  // Sets the screen's defaults, sprites and slider ranges.
  void Apply(SettingsManagerMainMenu& screen) const;
};
