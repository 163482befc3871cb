#include "frontend/MainSceneManagerMainMenu.h"

#include "engine/core/ProcessStatics.h"
#include "engine/core/Runtime.h"

engine::Ref<MainSceneManagerMainMenu> MainSceneManagerMainMenu::_instance;

namespace {
const bool registered =
    engine::ProcessStatics::Register([] { MainSceneManagerMainMenu::_instance = nullptr; });
}

MainSceneManagerMainMenu* MainSceneManagerMainMenu::GetInstance() {
  if (!_instance) _instance = engine::FindObjectOfType<MainSceneManagerMainMenu>();
  return _instance.get();
}

engine::Coroutine MainSceneManagerMainMenu::LoadPlayerInfo() {
  co_return;
}
