#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

// The click of every menu button. Only what the menu screens call so far; it plays nothing yet.
class ButtonClickAudioPlayerMainMenu : public engine::Component {
 public:
  static engine::Ref<ButtonClickAudioPlayerMainMenu> _instance;
  static ButtonClickAudioPlayerMainMenu* GetInstance();

  void PlayAudio() {}
};
