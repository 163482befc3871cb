/*
 * Loads the settings screen's authored defaults, slider ranges and toggle pictures from JSON and
 * copies them into the screen. Load begins with the built-in values and replaces those for which
 * the file gives an acceptable one. SettingsMainMenu also calls Load when it needs the defaults
 * without the screen.
 */
#include "frontend/SettingsEditorData.h"

#include "core/EditorDataFile.h"
#include "frontend/SettingsManagerMainMenu.h"

namespace {
// Must match the enumerators of GraphicsQuality, which skip 4.
bool IsQuality(int v) {
  return v == 1 || v == 2 || v == 3 || v == 5;
}
// Must match the enumerators of FrameRate.
bool IsFrameRate(int v) {
  return v == 25 || v == 38 || v == 50 || v == 90;
}

SettingsEditorData::Range ReadRange(const EditorDataFile& f, const nlohmann::json& parent,
                                    const char* key, SettingsEditorData::Range fallback) {
  const nlohmann::json* r = f.Object(parent, "sliders", key);
  if (!r) return fallback;
  std::string where = EditorDataFile::Join("sliders", key);
  SettingsEditorData::Range out{f.Float(*r, where, "min", fallback.min),
                                f.Float(*r, where, "max", fallback.max)};
  // Each end has its own fallback, so a file value can meet a built-in one here. A FieldOfView min
  // of 95 with a max of 90 is refused and 50 to 90 is used; equal ends are accepted.
  if (out.min > out.max) {
    f.Report(where, "has its min above its max; the defaults are used");
    return fallback;
  }
  return out;
}
}  // namespace

SettingsEditorData SettingsEditorData::Load() {
  SettingsEditorData d;
  EditorDataFile f(kFileName);
  const nlohmann::json& root = f.root();
  if (const nlohmann::json* c = f.Object(root, "", "controls")) {
    d.controls.Sensitivity = f.Int(*c, "controls", "Sensitivity", d.controls.Sensitivity, 0, 10000);
    d.controls.AutoFire = f.Bool(*c, "controls", "AutoFire", d.controls.AutoFire);
    d.controls.Vibration = f.Bool(*c, "controls", "Vibration", d.controls.Vibration);
  }
  if (const nlohmann::json* m = f.Object(root, "", "media")) {
    // Read as a plain number and checked before the cast, because a cast would let a number with
    // no enumerator, such as 4, through.
    int q = f.Int(*m, "media", "GraphicsQuality", static_cast<int>(d.media.GraphicsQuality));
    if (IsQuality(q))
      d.media.GraphicsQuality = static_cast<SettingsMainMenu::GraphicsQuality>(q);
    else
      f.Report("media.GraphicsQuality", "is not 1, 2, 3 or 5; the default is used");
    int r = f.Int(*m, "media", "FrameRate", static_cast<int>(d.media.FrameRate));
    if (IsFrameRate(r))
      d.media.FrameRate = static_cast<SettingsMainMenu::FrameRate>(r);
    else
      f.Report("media.FrameRate", "is not 25, 38, 50 or 90; the default is used");
    // The limits keep the angle above 0 and below 180 degrees.
    d.media.FieldOfView = f.Int(*m, "media", "FieldOfView", d.media.FieldOfView, 1, 179);
    d.media.Music = f.Int(*m, "media", "Music", d.media.Music, 0, 100);
    d.media.SoundEffects = f.Int(*m, "media", "SoundEffects", d.media.SoundEffects, 0, 100);
  }
  if (const nlohmann::json* s = f.Object(root, "", "sliders")) {
    d.sensitivity = ReadRange(f, *s, "Sensitivity", d.sensitivity);
    d.fieldOfView = ReadRange(f, *s, "FieldOfView", d.fieldOfView);
    d.music = ReadRange(f, *s, "Music", d.music);
    d.soundEffects = ReadRange(f, *s, "SoundEffects", d.soundEffects);
  }
  d.toggleOnSprite = f.Text(root, "", "ToggleOnSprite", d.toggleOnSprite);
  d.toggleOffSprite = f.Text(root, "", "ToggleOffSprite", d.toggleOffSprite);
  return d;
}

void SettingsEditorData::Apply(SettingsManagerMainMenu& screen) const {
  screen._DefaultControlSettings = controls;
  screen._DefaultMediaSettings = media;
  screen.ToggleOnSprite = toggleOnSprite;
  screen.ToggleOffSprite = toggleOffSprite;
  auto range = [](const engine::Ref<engine::Slider>& slider, Range r) {
    if (!slider) return;
    // Leaves the slider free to rest on fractions; the screen's listeners truncate them.
    slider->SetWholeNumbers(false);
    // The max goes first, so that moving from 0..1 to 50..90 passes through 0..90 and not through
    // a min above the max.
    slider->SetMaxValue(r.max);
    slider->SetMinValue(r.min);
  };
  range(screen.SensitivitySlider, sensitivity);
  range(screen.FieldOfViewSlider, fieldOfView);
  range(screen.MusicSlider, music);
  range(screen.SoundEffectsSlider, soundEffects);
}
