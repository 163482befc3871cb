#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"

// The in-match frame counter: shows the frames of each half second, doubled, as "58fps".
class fpscounter : public engine::Component {
 public:
  engine::Ref<engine::Text> fpsText;
  float totalTime = 0.f;
  int frameCount = 0;

  void Update() override;
};
