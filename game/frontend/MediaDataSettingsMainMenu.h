/*
 * Groups five media choices as plain values that compare member by member, and hands them by name
 * to a visitor through NrbfFields.
 */
#pragma once

#include <cstdint>
#include <string_view>

#include "frontend/SettingsMainMenu.h"

// The media settings, saved inline in the settings file.
struct MediaDataSettingsMainMenu {
  SettingsMainMenu::GraphicsQuality GraphicsQuality{};
  SettingsMainMenu::FrameRate FrameRate{};
  std::int32_t FieldOfView = 0;
  std::int32_t Music = 0;
  std::int32_t SoundEffects = 0;

  bool operator==(const MediaDataSettingsMainMenu&) const = default;

  static constexpr std::string_view kNrbfTypeName = "MediaDataSettingsMainMenu";
  static constexpr bool kNrbfByReference = false;
  // S is deduced, so one list accepts a const or a mutable object. The strings passed here, not
  // the C++ member names, are what the visitor sees.
  template <class S, class F>
  static void NrbfFields(S& s, F&& field) {
    field("GraphicsQuality", s.GraphicsQuality);
    field("FrameRate", s.FrameRate);
    field("FieldOfView", s.FieldOfView);
    field("Music", s.Music);
    field("SoundEffects", s.SoundEffects);
  }
};
