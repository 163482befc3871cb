#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "missions/Typewriter.h"

// Types its label's own text when enabled, then blinks the cursor five times and rests.
class AnimateThisText : public Typewriter {
 public:
  engine::Ref<engine::GameObject> FirstGameInformationTextAnimationScript;

  void OnEnable() override;
  void OnDisable() override;
  engine::Coroutine PlayTextAnimation(std::string s);
};
