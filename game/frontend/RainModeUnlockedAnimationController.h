#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/MethodTable.h"
#include "engine/core/Object.h"

// Serves the animation that announces a newly unlocked mode on a pre-match button.
class RainModeUnlockedAnimationController : public engine::Component {
 public:
  engine::Ref<engine::GameObject> MainButton, ClickBlockerImage;

  // Animation events; both do nothing without the button.
  void SetButtonFalse();
  void SetButtonTrue();

  const engine::MethodTable* Methods() const override;
};
