/*
 * Runs the menu's load step: Start has the player-data singleton read levels and profile, shares
 * its objects with this component, then raises IsLoaded.
 */
#include "core/PlayerManagerMainMenu.h"

#include "core/Debugger.h"
#include "core/FetchingAndUpdatingPlayerManagerMainMenu.h"
#include "engine/core/ProcessStatics.h"
#include "engine/core/Runtime.h"

engine::Ref<PlayerManagerMainMenu> PlayerManagerMainMenu::_instance;

namespace {
const bool registered =
    engine::ProcessStatics::Register([] { PlayerManagerMainMenu::_instance = nullptr; });
}

PlayerManagerMainMenu* PlayerManagerMainMenu::GetInstance() {
  return engine::CachedInstance(_instance);
}

void PlayerManagerMainMenu::Start() {
  auto* data = FetchingAndUpdatingPlayerManagerMainMenu::GetInstance();
  if (!data) {
    Debugger::Log("no player data in the scene; the profile is not loaded");
    return;
  }
  data->LoadLevelInfo();
  data->LoadPersonalInfo();
  // The shared pointers are copied after both loads, so they refer to the objects the loads leave
  // in place.
  LevelInfos = data->LevelInfos;
  PlayerSavedInfo = data->PlayerSavedInfo;
  IsLoaded = true;
}
