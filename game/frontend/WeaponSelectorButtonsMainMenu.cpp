#include "frontend/WeaponSelectorButtonsMainMenu.h"

#include "engine/core/ProcessStatics.h"
#include "engine/core/Runtime.h"

engine::Ref<WeaponSelectorButtonsMainMenu> WeaponSelectorButtonsMainMenu::Instance;

namespace {
const bool registered =
    engine::ProcessStatics::Register([] { WeaponSelectorButtonsMainMenu::Instance = nullptr; });
}

WeaponSelectorButtonsMainMenu* WeaponSelectorButtonsMainMenu::GetInstance() {
  return engine::CachedInstance(Instance);
}
