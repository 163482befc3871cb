#pragma once

class MainSceneManagerMainMenu;
class MenuUi;
namespace engine {
class GameObject;
}

namespace scenes {

// The main menu's settings, language and diagnostic objects, placed after the home:
// - the filled "SettingsPanel" (see FillSettingsPanel), with the privacy choices
//   "AllowDataSale", "RefuseDataSale", "GiveConsent", "WithdrawConsent" (CcpaAndGdprApplier)
//   on its account tab;
// - "LanguageSetPanel" (SetLanguagePanelManagerTorvik): one button per language of the
//   localization under "LanguageButtons", then "LanguageNextButton"; shown until the terms
//   have been accepted once, and leading to them;
// - "ControlsLayoutPanel" (UIPositionerScript): the eight touch controls ("LayoutJoystick" ...
//   "LayoutGuns"), each with a RectTransformMover, and "SaveLayout", "CancelLayout",
//   "DefaultLayout"; opened by "CustomizeControls" on the settings' controls tab.
void PlaceMainMenuServices(MenuUi& ui, engine::GameObject& canvas, MainSceneManagerMainMenu& shell);

}  // namespace scenes
