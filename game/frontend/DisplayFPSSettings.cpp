/*
 * Toggles a saved preference and shows it as one of two sprites. No member holds a copy of it, so
 * the button and other readers can't disagree.
 */
#include "frontend/DisplayFPSSettings.h"

#include "engine/Engine.h"

bool DisplayFPSSettings::ToDisplayFPSInGamePlay() {
  return engine::Prefs::GetInt(DisplayFpsPrefs, 0) == 1;
}

void DisplayFPSSettings::OnEnable() {
  ShowState();
}

void DisplayFPSSettings::ChangeFpsDisplaySettings() {
  // A value that was never saved counts as off, so the first press stores 1.
  engine::Prefs::SetInt(DisplayFpsPrefs, ToDisplayFPSInGamePlay() ? 0 : 1);
  ShowState();
}

void DisplayFPSSettings::ShowState() {
  if (FPSDisplayButtonImage)
    FPSDisplayButtonImage->sprite = ToDisplayFPSInGamePlay() ? OnSprite : OffSprite;
}

const engine::MethodTable* DisplayFPSSettings::Methods() const {
  static const engine::MethodTable table = engine::MethodTable().Add(
      "ChangeFpsDisplaySettings", &DisplayFPSSettings::ChangeFpsDisplaySettings);
  return &table;
}
