#pragma once

namespace engine {

// The size of the device's screen in pixels, as cameras and screen-space canvases see it: the
// size Screen reports (a landscape phone until a driver or the screen settings say otherwise).
class Display {
 public:
  static int width();
  static int height();
  // Sizes below one pixel are taken as one pixel, so no conversion ever divides by zero.
  static void SetSize(int width, int height);
};
}  // namespace engine
