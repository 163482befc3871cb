/*
 * Sends the player to the web address held in the platform settings, or does nothing when none is
 * set.
 */
#include "frontend/PrivacyPolicy.h"

#include <string>

#include "engine/storage/Application.h"
#include "platform/PlatformSettings.h"

void PrivacyPolicy::Open() {
  const std::string url = platform::PlatformSettings::Get("makerWebsiteUrl");
  if (!url.empty()) engine::Application::OpenURL(url);
}
