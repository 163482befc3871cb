#include "core/ButtonClickAudioPlayerMainMenu.h"

#include "engine/core/ProcessStatics.h"
#include "engine/core/Runtime.h"

engine::Ref<ButtonClickAudioPlayerMainMenu> ButtonClickAudioPlayerMainMenu::_instance;

namespace {
const bool registered =
    engine::ProcessStatics::Register([] { ButtonClickAudioPlayerMainMenu::_instance = nullptr; });
}

ButtonClickAudioPlayerMainMenu* ButtonClickAudioPlayerMainMenu::GetInstance() {
  if (!_instance) _instance = engine::FindObjectOfType<ButtonClickAudioPlayerMainMenu>();
  return _instance.get();
}
