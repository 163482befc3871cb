#pragma once

class MenuUi;
class MainSceneManagerMainMenu;

namespace engine {
class GameObject;
}

namespace scenes {

// Fills the main menu's profile panel (the record, its rows, the chart of recent matches, the
// name editor and the avatar picker), the home's downloaded background and flag, the intro
// panel's start button, and the reminders scheduled on each visit.
void PlaceMainMenuProfile(MenuUi& ui, engine::GameObject& home, engine::GameObject& intro,
                          MainSceneManagerMainMenu& shell);

}  // namespace scenes
