#include "frontend/PlayerProfileManagerMainMenu.h"

#include "engine/core/ProcessStatics.h"
#include "engine/core/Runtime.h"

engine::Ref<PlayerProfileManagerMainMenu> PlayerProfileManagerMainMenu::_instance;

namespace {
const bool registered =
    engine::ProcessStatics::Register([] { PlayerProfileManagerMainMenu::_instance = nullptr; });
}

PlayerProfileManagerMainMenu* PlayerProfileManagerMainMenu::GetInstance() {
  return engine::CachedInstance(_instance);
}

engine::Coroutine PlayerProfileManagerMainMenu::LoadStats() {
  co_return;
}
