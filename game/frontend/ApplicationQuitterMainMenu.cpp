/*
 * Hides the exit confirmation at start, if one is bound.
 */
#include "frontend/ApplicationQuitterMainMenu.h"

#include "engine/core/GameObject.h"

void ApplicationQuitterMainMenu::Start() {
  if (ExitGameConfirmation) ExitGameConfirmation->SetActive(false);
}
