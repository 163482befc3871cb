#pragma once

#include <vector>

namespace engine {

// Screen sleep timeouts: a number of seconds, or one of these.
struct SleepTimeout {
  static constexpr int NeverSleep = -1;
  static constexpr int SystemSetting = -2;
};

enum class ScreenOrientation {
  Portrait = 1,
  PortraitUpsideDown = 2,
  LandscapeLeft = 3,
  LandscapeRight = 4,
  AutoRotation = 5
};

enum class FullScreenMode { ExclusiveFullScreen, FullScreenWindow, MaximizedWindow, Windowed };

// The device's screen. Tests (and the `fps` program) set the size a device would report; every
// SetResolution call is recorded. Process-wide; reset with the process statics to a 1920 x 1080
// landscape phone.
class Screen {
 public:
  struct ResolutionRequest {
    int width;
    int height;
    bool fullScreen;
  };

  static int width;
  static int height;
  static bool fullScreen;
  static float dpi;
  static int sleepTimeout;
  static ScreenOrientation orientation;
  static bool autorotateToPortrait;
  static bool autorotateToPortraitUpsideDown;
  static bool autorotateToLandscapeLeft;
  static bool autorotateToLandscapeRight;
  static int currentRefreshRate;

  // Recorded, and the size becomes w x h; a size below 1 or above 16384 is logged and ignored.
  static void SetResolution(int width, int height, bool fullScreen);
  static const std::vector<ResolutionRequest>& resolutionRequests() { return requests_; }

  static void Reset();

 private:
  static std::vector<ResolutionRequest> requests_;
};

}  // namespace engine
