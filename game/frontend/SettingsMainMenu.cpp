/*
 * Keeps the current settings in statics, with a flag telling whether they have been filled in this
 * run. Set copies a whole record in and raises the flag. EnsureLoaded does the same from the
 * settings file or the authored defaults, but leaves values already set alone. The registered
 * reset clears values and flag together.
 */
#include "frontend/SettingsMainMenu.h"

#include "core/FileManagerMainMenu.h"
#include "core/PlayerConstantDataMainMenu.h"
#include "engine/core/ProcessStatics.h"
#include "frontend/SettingsEditorData.h"
#include "frontend/SettingsManagerMainMenu.h"

int SettingsMainMenu::SENSITIVITY = 0;
bool SettingsMainMenu::AUTO_FIRE = false;
bool SettingsMainMenu::VIBRATION = false;
// Zero is not one of the enumerators, so this marks a quality not yet set.
SettingsMainMenu::GraphicsQuality SettingsMainMenu::GRAPHICS_QUALITY{};
SettingsMainMenu::FrameRate SettingsMainMenu::FRAME_RATE{};
int SettingsMainMenu::MUSIC = 0;
int SettingsMainMenu::SOUND_EFFECTS = 0;
int SettingsMainMenu::FIELD_OF_VIEW = 0;

namespace {
bool loaded = false;

const bool registered = engine::ProcessStatics::Register([] {
  SettingsMainMenu::SENSITIVITY = 0;
  SettingsMainMenu::AUTO_FIRE = false;
  SettingsMainMenu::VIBRATION = false;
  SettingsMainMenu::GRAPHICS_QUALITY = {};
  SettingsMainMenu::FRAME_RATE = {};
  SettingsMainMenu::MUSIC = 0;
  SettingsMainMenu::SOUND_EFFECTS = 0;
  SettingsMainMenu::FIELD_OF_VIEW = 0;
  // Must be cleared with the values, or EnsureLoaded would take the zeros for real settings.
  loaded = false;
});
}  // namespace

void SettingsMainMenu::Set(const ControlsDataSettingsMainMenu& controls,
                           const MediaDataSettingsMainMenu& media) {
  SENSITIVITY = controls.Sensitivity;
  AUTO_FIRE = controls.AutoFire;
  VIBRATION = controls.Vibration;
  GRAPHICS_QUALITY = media.GraphicsQuality;
  FRAME_RATE = media.FrameRate;
  FIELD_OF_VIEW = media.FieldOfView;
  MUSIC = media.Music;
  SOUND_EFFECTS = media.SoundEffects;
  loaded = true;
}

bool SettingsMainMenu::IsLoaded() {
  return loaded;
}

void SettingsMainMenu::EnsureLoaded() {
  // Without this, a later call would replace unsaved changes with what the file holds.
  if (loaded) return;
  SettingsManagerMainMenu::SettingsWrapper record;
  // Filled by the read but not used afterwards.
  float version = 0.f;
  bool read = FileManagerMainMenu::GetInstance().DeserializeAndGetData(
      record, version, std::string(PlayerConstantDataMainMenu::SETTINGSINFOPATH));
  // As the screen decides: only a file that does not read gives the defaults.
  if (!read) {
    SettingsEditorData defaults = SettingsEditorData::Load();
    record = {defaults.controls, defaults.media};
  }
  Set(record.WrapperControlData, record.WrapperMediaData);
}
