/*
 * Holds three control settings that compare by value and can list themselves for a serializer.
 */
#pragma once

#include <cstdint>
#include <string_view>

// The control settings, saved inline in the settings file.
struct ControlsDataSettingsMainMenu {
  std::int32_t Sensitivity = 0;
  bool AutoFire = false;
  bool Vibration = false;

  bool operator==(const ControlsDataSettingsMainMenu&) const = default;

  static constexpr std::string_view kNrbfTypeName = "ControlsDataSettingsMainMenu";
  static constexpr bool kNrbfByReference = false;
  // Passes each member with its name; S is deduced, so const and non-const objects both fit.
  template <class S, class F>
  static void NrbfFields(S& s, F&& field) {
    field("Sensitivity", s.Sensitivity);
    field("AutoFire", s.AutoFire);
    field("Vibration", s.Vibration);
  }
};
