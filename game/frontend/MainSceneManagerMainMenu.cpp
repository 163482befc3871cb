#include "frontend/MainSceneManagerMainMenu.h"

#include "engine/core/ProcessStatics.h"
#include "engine/core/Runtime.h"

engine::Ref<MainSceneManagerMainMenu> MainSceneManagerMainMenu::_instance;

namespace {
const bool registered =
    engine::ProcessStatics::Register([] { MainSceneManagerMainMenu::_instance = nullptr; });
}

MainSceneManagerMainMenu* MainSceneManagerMainMenu::GetInstance() {
  return engine::CachedInstance(_instance);
}

engine::Coroutine MainSceneManagerMainMenu::LoadPlayerInfo() {
  co_return;
}
