/*
 * Each call fetches the platform's vibration service afresh and passes its arguments on unchanged,
 * so these static methods keep no state between calls.
 */
#include "combat/VibrationManager.h"

#include "platform/IVibration.h"

void VibrationManager::Vibrate() {
  platform::Services::Get<platform::IVibration>().Vibrate();
}

void VibrationManager::Vibrate(std::int64_t milliseconds) {
  platform::Services::Get<platform::IVibration>().Vibrate(milliseconds);
}

void VibrationManager::Vibrate(const std::vector<std::int64_t>& pattern, int repeat) {
  platform::Services::Get<platform::IVibration>().Vibrate(pattern, repeat);
}

void VibrationManager::Cancel() {
  platform::Services::Get<platform::IVibration>().Cancel();
}
