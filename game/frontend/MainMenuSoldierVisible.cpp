/*
 * Passes a visibility request to the scene's one MainMenuSoldierVisible, which is looked up when
 * first needed and then cached.
 */
#include "frontend/MainMenuSoldierVisible.h"

#include "engine/core/ProcessStatics.h"
#include "engine/core/Runtime.h"

engine::Ref<MainMenuSoldierVisible> MainMenuSoldierVisible::Instance;

namespace {
const bool registered =
    engine::ProcessStatics::Register([] { MainMenuSoldierVisible::Instance = nullptr; });
}

MainMenuSoldierVisible* MainMenuSoldierVisible::GetInstance() {
  if (!Instance) Instance = engine::FindObjectOfType<MainMenuSoldierVisible>();
  return Instance.get();
}

// Static, so callers need no instance of their own; without one in the scene the call does
// nothing.
void MainMenuSoldierVisible::Make(bool visible) {
  if (MainMenuSoldierVisible* v = GetInstance()) v->MakeSoldierVisible(visible);
}
