#pragma once

#include <string_view>

// The saved state as the main menu leaves it, for the roads that skip the menus: a boot scene
// with the persistent player and store data and their loaders (plus what `placeMore` adds),
// run for one frame; then the player's settings, as the menu's settings screen fills them when
// it starts, and the live ledger.
void BootSavedState(std::string_view sceneName, void (*placeMore)() = nullptr);
