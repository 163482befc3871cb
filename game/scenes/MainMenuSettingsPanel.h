#pragma once

class MenuUi;
namespace engine {
class GameObject;
}

namespace scenes {

// Fills the main menu's "SettingsPanel": SettingsManagerMainMenu (on "SettingsScreen", an active
// sibling of the panel, so it starts with the menu while the panel is hidden) with its three tabs
// ("ControlsTab", "MediaTab", "AccountTab") over "ControlsPanel", "MediaPanel" and
// "UserAccountPanel", the sensitivity, field-of-view, music and effects sliders, the auto-fire
// and vibration toggles, the graphics and frame-rate choices, the two default buttons, the
// frame-counter toggle "DisplayFpsButton" (DisplayFPSSettings), and "SettingsBack" and
// "SettingsOkay", which save and close the panel.
void FillSettingsPanel(MenuUi& ui, engine::GameObject& panel);

}  // namespace scenes
