#include "match/fpscounter.h"

#include <string>

#include "engine/core/Time.h"

void fpscounter::Update() {
  if (totalTime < 0.5f) {
    ++frameCount;
  } else {
    if (fpsText) fpsText->text = std::to_string(frameCount * 2) + "fps";
    frameCount = 1;
    totalTime = 0.f;
  }
  // Real frame length, so a paused match still shows how fast it draws.
  totalTime += engine::Time::unscaledDeltaTime;
}
