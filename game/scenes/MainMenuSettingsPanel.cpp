/*
 * Wires the main menu's settings screen together: one component on a separate holder object
 * receives pointers to the widgets of three tab panels, which are requested by name from the
 * MenuUi. The widgets come first and the stored editor data last, so that data is applied to a
 * screen whose fields are already set. The frame-counter toggle is a component of its own on its
 * button, and gets its two sprites from the same data.
 */
#include "scenes/MainMenuSettingsPanel.h"

#include "engine/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "frontend/DisplayFPSSettings.h"
#include "frontend/SettingsEditorData.h"
#include "frontend/SettingsManagerMainMenu.h"
#include "scenes/MenuUi.h"

namespace scenes {

void FillSettingsPanel(MenuUi& ui, engine::GameObject& panel) {
  engine::Transform* root = panel.transform();
  // The screen lives beside its hidden panel, on an object that is always active, so it starts
  // (and fills the shared settings) when the main menu loads, not when the panel first opens.
  engine::GameObject* holder = engine::GameObject::Create("SettingsScreen", root->parent());
  auto* screen = holder->AddComponent<SettingsManagerMainMenu>();
  screen->SettingsPanel = &panel;
  screen->ControlsSelectionButton = ui.Button(root, "ControlsTab");
  screen->MediaSelectionButton = ui.Button(root, "MediaTab");
  screen->UserAccountSelectionButton = ui.Button(root, "AccountTab");
  screen->BackButton = ui.Button(root, "SettingsBack");
  screen->OkayButton = ui.Button(root, "SettingsOkay");

  engine::GameObject* controls = ui.Panel(root, "ControlsPanel");
  engine::Transform* c = controls->transform();
  screen->ControlsPanel = controls;
  screen->SensitivitySlider = ui.Bar(c, "SensitivitySlider");
  screen->AutoFire = ui.Button(c, "AutoFire");
  screen->Vibration = ui.Button(c, "Vibration");
  screen->DefaultControlButton = ui.Button(c, "DefaultControls");

  engine::GameObject* media = ui.Panel(root, "MediaPanel", false);
  engine::Transform* m = media->transform();
  screen->MediaPanel = media;
  screen->LowGraphicsButton = ui.Button(m, "LowGraphics");
  screen->MidGraphicsButton = ui.Button(m, "MidGraphics");
  screen->HighGraphicsButton = ui.Button(m, "HighGraphics");
  screen->UltraGraphicsButton = ui.Button(m, "UltraGraphics");
  screen->FpsLowFrameRateButton = ui.Button(m, "FpsLow");
  screen->FpsMediumFrameRateButton = ui.Button(m, "FpsMedium");
  screen->FpsHighFrameRateButton = ui.Button(m, "FpsHigh");
  screen->FpsUltraFrameRateButton = ui.Button(m, "FpsUltra");
  screen->FieldOfViewSlider = ui.Bar(m, "FieldOfViewSlider");
  screen->MusicSlider = ui.Bar(m, "MusicSlider");
  screen->SoundEffectsSlider = ui.Bar(m, "SoundEffectsSlider");
  screen->DefaultMediaButton = ui.Button(m, "DefaultMedia");
  engine::Button* fpsButton = ui.Button(m, "DisplayFpsButton");
  auto* fps = fpsButton->gameObject()->AddComponent<DisplayFPSSettings>();
  // The toggle works on its own button's image, so the component, the picture and the click all
  // belong to one object.
  fps->FPSDisplayButtonImage = fpsButton->GetComponent<engine::Image>();
  // The listener holds an engine::Ref instead of the raw pointer and tests it on each click, so a
  // click does nothing once the reference is empty.
  fpsButton->onClick.AddListener([fps = engine::Ref<DisplayFPSSettings>(fps)] {
    if (fps) fps->ChangeFpsDisplaySettings();
  });

  engine::GameObject* account = ui.Panel(root, "UserAccountPanel", false);
  engine::Transform* a = account->transform();
  screen->UserAccountPanel = account;
  screen->GooglePlayConnectButton = ui.Button(a, "GooglePlayConnect");
  screen->FacebookConnectButton = ui.Button(a, "FacebookConnect");
  screen->PrivacyPolicyButton = ui.Button(a, "SettingsPrivacyPolicy");

  // One load serves both users. Apply receives only the screen, so the toggle's sprites are handed
  // over separately below. A widget added to the screen must be assigned before this point if
  // Apply is to find it.
  const SettingsEditorData data = SettingsEditorData::Load();
  data.Apply(*screen);
  fps->OnSprite = data.toggleOnSprite;
  fps->OffSprite = data.toggleOffSprite;
}

}  // namespace scenes
