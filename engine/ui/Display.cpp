#include "engine/ui/Display.h"

#include <algorithm>

#include "engine/core/ProcessStatics.h"

namespace engine {

namespace {
int screenWidth = Display::kDefaultWidth;
int screenHeight = Display::kDefaultHeight;

const bool registered = ProcessStatics::Register([] {
  screenWidth = Display::kDefaultWidth;
  screenHeight = Display::kDefaultHeight;
});
}  // namespace

int Display::width() {
  (void)registered;
  return screenWidth;
}

int Display::height() {
  return screenHeight;
}

void Display::SetSize(int width, int height) {
  screenWidth = std::max(1, width);
  screenHeight = std::max(1, height);
}

}  // namespace engine
