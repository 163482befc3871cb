/*
 * Fetches the scrambler's key from the platform settings whenever it is asked for.
 */
#include "core/PlayerConstantDataMainMenu.h"

#include "platform/PlatformSettings.h"

std::string PlayerConstantDataMainMenu::HASHKEYV1() {
  return platform::PlatformSettings::Get("saveHashKey");
}
