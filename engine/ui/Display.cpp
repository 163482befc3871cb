#include "engine/ui/Display.h"

#include <algorithm>

#include "engine/presentation/Screen.h"

namespace engine {

// The device screen is the one truth: cameras and canvases see what Screen reports.
int Display::width() {
  return std::max(1, Screen::width);
}

int Display::height() {
  return std::max(1, Screen::height);
}

void Display::SetSize(int width, int height) {
  Screen::width = std::max(1, width);
  Screen::height = std::max(1, height);
}

}  // namespace engine
