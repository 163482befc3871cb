#pragma once

#include <string>
#include <string_view>

namespace platform {

// Keys and addresses of the outside services (the ad application key, the cloud bucket, the
// store, privacy and web-site pages), read from "settings.json" in the data root. They are
// never written in code and never logged. A missing file or key gives an empty text.
class PlatformSettings {
 public:
  static std::string Get(std::string_view name);
  // Forgets what was read, so the next Get reads the file again.
  static void Reload();
};

}  // namespace platform
