#pragma once

#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Object.h"

namespace engine {
class CanvasGroup;
}

// Fades the arsenal's details out while the player turns the gun, and back in after.
class DetailsHiderDuringRotation : public engine::Component {
 public:
  static constexpr float kFadeOutPerSecond = 2.6f;
  static constexpr float kFadeInPerSecond = 3.f;

  static engine::Ref<DetailsHiderDuringRotation> Instance;
  static DetailsHiderDuringRotation* GetInstance();

  engine::Ref<engine::CanvasGroup> ArsenalCanvasGroup;

  void Awake() override { Instance = this; }
  void Show();
  void Hide();

 private:
  engine::Coroutine Fade(bool in);
  engine::CoroutineHandle _fade;
};
