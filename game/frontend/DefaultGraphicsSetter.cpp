/*
 * Picks the first graphics and frame-rate preset from the processor count, shader level, memory
 * and chip name. Devices that pass the first test get ultra settings, an ultra frame rate alone or
 * a plain quality level; the others end at low graphics with a medium frame rate.
 */
#include "frontend/DefaultGraphicsSetter.h"

#include <string>

#include "engine/Engine.h"
#include "engine/presentation/QualitySettings.h"
#include "engine/presentation/SystemInfo.h"
#include "frontend/SettingsManagerMainMenu.h"

namespace {
bool Contains(const std::string& text, std::string_view part) {
  return text.find(part) != std::string::npos;
}

bool IsRecentAdreno(const std::string& chip) {
  // Each entry covers a family by substring: "Adreno 64" fits "Adreno 640", and "Adreno 7" fits
  // "Adreno 730".
  for (std::string_view family :
       {"Adreno 64", "Adreno 65", "Adreno 66", "Adreno 67", "Adreno 68", "Adreno 69", "Adreno 7"})
    if (Contains(chip, family)) return true;
  return false;
}
}  // namespace

void DefaultGraphicsSetter::SetDefaultValues(SettingsManagerMainMenu* settingsManager) {
  if (engine::Prefs::GetInt(FirstGamePrefs, 0) == 1) return;
  // Marked as done before a preset is chosen, so each return below counts as the one run.
  engine::Prefs::SetInt(FirstGamePrefs, 1);

  const std::string& chip = engine::SystemInfo::graphicsDeviceName;
  const int processors = engine::SystemInfo::processorCount;
  const int shaderLevel = engine::SystemInfo::graphicsShaderLevel;
  const int memory = engine::SystemInfo::systemMemorySize;

  if (processors > 4 && shaderLevel >= 40 && memory >= 3000) {
    // Memory is tested before the chip, so a PowerVR device above 7000 still gets ultra.
    if (memory > 7000) {
      if (settingsManager) {
        settingsManager->SetGraphicsToUltra();
        settingsManager->SetFpsToUltra();
      }
      return;
    }
    // PowerVR chips fall through to the preset of the devices below this class.
    if (!Contains(chip, "PowerVR")) {
      if (IsRecentAdreno(chip)) {
        if (settingsManager) settingsManager->SetFpsToUltra();
        return;
      }
      // More than 8 processors give level 0 whatever the chip. With 5 to 8, a Mali or an Adreno
      // outside the list above gives 2, and other chips give 1.
      const int level = processors > 8                                         ? 0
                        : (Contains(chip, "Mali") || Contains(chip, "Adreno")) ? 2
                                                                               : 1;
      engine::QualitySettings::SetQualityLevel(level, true);
      return;
    }
  }
  if (settingsManager) {
    settingsManager->SetGraphicsToLow();
    settingsManager->SetFpsToMedium();
  }
}
