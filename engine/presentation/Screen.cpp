/*
 * Simulates a device screen whose size, orientation and other values are plain static fields.
 * SetResolution checks a request, records it and then makes it the current size. Reset restores
 * the starting values, which are repeated in the definitions and must match, and forgets the
 * recorded requests.
 */
#include "engine/presentation/Screen.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/ProcessStatics.h"

namespace engine {

int Screen::width = 1920;
int Screen::height = 1080;
bool Screen::fullScreen = true;
float Screen::dpi = 400.f;
int Screen::sleepTimeout = SleepTimeout::SystemSetting;
ScreenOrientation Screen::orientation = ScreenOrientation::LandscapeLeft;
bool Screen::autorotateToPortrait = false;
bool Screen::autorotateToPortraitUpsideDown = false;
bool Screen::autorotateToLandscapeLeft = true;
bool Screen::autorotateToLandscapeRight = true;
int Screen::currentRefreshRate = 60;
std::vector<Screen::ResolutionRequest> Screen::requests_;

namespace {
const bool registered = ProcessStatics::Register([] { Screen::Reset(); });
constexpr int kMaxSide = 16384;
}  // namespace

void Screen::SetResolution(int w, int h, bool full) {
  (void)registered;
  // Both limits are allowed: 16384 x 1 passes, while 16385 x 1080 changes nothing and is not
  // recorded.
  if (w < 1 || h < 1 || w > kMaxSide || h > kMaxSide) {
    Log::Warning("Screen.SetResolution: bad size " + std::to_string(w) + "x" + std::to_string(h));
    return;
  }
  requests_.push_back({w, h, full});
  // Only size and full-screen mode follow the request; a 1080 x 1920 call leaves the orientation
  // as it was.
  width = w;
  height = h;
  fullScreen = full;
}

void Screen::Reset() {
  width = 1920;
  height = 1080;
  fullScreen = true;
  dpi = 400.f;
  sleepTimeout = SleepTimeout::SystemSetting;
  orientation = ScreenOrientation::LandscapeLeft;
  autorotateToPortrait = autorotateToPortraitUpsideDown = false;
  autorotateToLandscapeLeft = autorotateToLandscapeRight = true;
  currentRefreshRate = 60;
  requests_.clear();
}

}  // namespace engine
