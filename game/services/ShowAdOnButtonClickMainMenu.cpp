/*
 * Defines one process-wide switch that starts true and returns to true through the registered
 * callback.
 */
#include "services/ShowAdOnButtonClickMainMenu.h"

#include "engine/core/ProcessStatics.h"

bool ShowAdOnButtonClickMainMenu::ShowAdBeforeGameStart = true;

namespace {
const bool registered = engine::ProcessStatics::Register(
    [] { ShowAdOnButtonClickMainMenu::ShowAdBeforeGameStart = true; });
}
