#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

// The "GameStarter" scene's controller (its screen is built with the front end).
class BeforeGameStartsSettings : public engine::Component {
 public:
  static engine::Ref<BeforeGameStartsSettings> Instance;
  static BeforeGameStartsSettings* GetInstance();

  // Pulses the changed wallet counter.
  void UpdateTextAndGold(bool IsCash);
  void PlayUnlockedAnimationAudio();
};
