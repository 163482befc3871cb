/*
 * Fills the settings panel and adds the language chooser, the privacy choices and the touch layout
 * editor to the main menu. PlaceMainMenuServices is the entry and expects the shell's settings
 * panel and the canvas's consent gate to be in place. The settings are filled first, because the
 * privacy buttons and the button that opens the layout editor go into tabs found there by name.
 * The chooser and the editor are built even without those tabs and then only lack the buttons that
 * open them.
 */
#include "scenes/MainMenuServices.h"

#include "core/SetLanguagePanelManagerTorvik.h"
#include "engine/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "frontend/MainSceneManagerMainMenu.h"
#include "frontend/RectTransformMover.h"
#include "frontend/TermsAndConditonManager.h"
#include "frontend/UIPositionerScript.h"
#include "platform/Services.h"
#include "platform/localization/ILocalization.h"
#include "scenes/MainMenuSettingsPanel.h"
#include "scenes/MenuUi.h"
#include "services/CcpaAndGdprApplier.h"

namespace scenes {

namespace {

constexpr float kLayoutControlSize = 140.f;

// Four buttons cover two settings, each with a granting and a refusing choice. `choice` takes the
// setter as a member pointer, so one lambda serves both: "RefuseDataSale", for example, ends up
// calling SetCcpaAgreed(false).
void PrivacyChoices(MenuUi& ui, engine::GameObject& account) {
  auto* privacy = account.AddComponent<CcpaAndGdprApplier>();
  engine::Ref<CcpaAndGdprApplier> ref(privacy);
  auto choice = [&](const char* name, void (CcpaAndGdprApplier::*set)(bool), bool permit) {
    // The listener outlives this function, so it copies the reference, the setter and the flag,
    // while `choice` itself may capture by reference because it is used only here.
    ui.Button(account.transform(), name)->onClick.AddListener([ref, set, permit] {
      if (ref) (ref.get()->*set)(permit);
    });
  };
  choice("AllowDataSale", &CcpaAndGdprApplier::SetCcpaAgreed, true);
  choice("RefuseDataSale", &CcpaAndGdprApplier::SetCcpaAgreed, false);
  choice("GiveConsent", &CcpaAndGdprApplier::SetGdprAggreed, true);
  choice("WithdrawConsent", &CcpaAndGdprApplier::SetGdprAggreed, false);
}

// The first-start language panel; the settings open it again for a player who wants another
// language later.
void LanguagePanel(MenuUi& ui, engine::GameObject& canvas, engine::GameObject* settings) {
  // Only a stored value of exactly 1 counts as accepted; with anything else the panel starts
  // visible. The value is read once, while the menu is being built.
  const bool accepted =
      engine::Prefs::GetInt(SetLanguagePanelManagerTorvik::kPrivacyAcceptedKey) == 1;
  engine::GameObject* panel = ui.Panel(canvas.transform(), "LanguageSetPanel", !accepted);
  auto* languages = panel->AddComponent<SetLanguagePanelManagerTorvik>();
  languages->LanguageSetPanel = panel;
  engine::GameObject* buttons = ui.Panel(panel->transform(), "LanguageButtons");
  languages->LanguageButtonParent = buttons;
  auto& localization = platform::Services::Get<platform::ILocalization>();
  for (const platform::LanguageInfo& language : localization.GetLanguages()) {
    // Each button also makes its language the current one, as the localization's own
    // language choice does.
    const std::string code = language.code;
    // The object is named after the language but the click passes its code, copied so that it does
    // not depend on the loop variable. The service is fetched again on each click, so the listener
    // keeps no reference to it.
    ui.Button(buttons->transform(), "Language_" + language.name)->onClick.AddListener([code] {
      platform::Services::Get<platform::ILocalization>().SetCurrentLanguage(code);
    });
  }
  engine::GameObject* next =
      ui.Button(panel->transform(), "LanguageNextButton", languages, "NextButtonClicked")
          ->gameObject();
  // Hidden at the start; the component holds the button so that it can bring it up.
  next->SetActive(false);
  languages->NextButton = next;
  // The chooser shares the gate's terms panel. If the canvas has no gate, the field stays unset.
  if (auto* gate = canvas.GetComponent<TermsAndConditonManager>())
    languages->TermsAndServicesPanel = gate->TermsAndConditions;
  if (!settings) return;
  ui.Button(settings->transform(), "LanguageSettingsButton")
      ->onClick.AddListener([panel = engine::Ref<engine::GameObject>(panel)] {
        if (panel) panel->SetActive(true);
      });
}

// The touch-control layout editor: the eight controls, each draggable, over an inactive panel
// opened from the controls tab.
void LayoutEditor(MenuUi& ui, engine::GameObject& canvas, engine::GameObject* controlsTab) {
  engine::GameObject* panel = ui.Panel(canvas.transform(), "ControlsLayoutPanel", false);
  auto* layout = panel->AddComponent<UIPositionerScript>();
  // The two arrays are matched by position, and the loop's limit of 8 is written out: a new
  // control needs an entry in both and a higher limit. At i = 2, for example, the "LayoutAim"
  // rectangle is stored in AimButtonTransform.
  engine::Ref<engine::RectTransform>* slots[] = {
      &layout->JoystickTransform,           &layout->ShootButtonTransform,
      &layout->AimButtonTransform,          &layout->AutoShootButtonTransform,
      &layout->MannualShootButtonTransform, &layout->JumpButtonTransformTransform,
      &layout->ReloadButtonTransform,       &layout->GunPistolGrenadeScrollviewTransform};
  const char* names[] = {"LayoutJoystick",    "LayoutShoot", "LayoutAim",    "LayoutAutoShoot",
                         "LayoutManualShoot", "LayoutJump",  "LayoutReload", "LayoutGuns"};
  for (int i = 0; i < 8; ++i) {
    engine::GameObject* control = engine::GameObject::Create(names[i], panel->transform());
    auto* rect = control->AddComponent<engine::RectTransform>();
    // Anchored at the panel's centre, where a drag measures the finger from, so the control's
    // centre stays under the finger.
    rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    // With both anchors on one point the size delta is the real size, so each control is a 140 by
    // 140 square.
    rect->SetSizeDelta({kLayoutControlSize, kLayoutControlSize});
    control->AddComponent<engine::Image>();
    control->AddComponent<RectTransformMover>();
    *slots[i] = rect;
  }
  ui.Button(panel->transform(), "SaveLayout", layout, "SavePosition");
  ui.Button(panel->transform(), "CancelLayout", layout, "CancelChanges");
  ui.Button(panel->transform(), "DefaultLayout", layout, "DefaultPosition");
  if (!controlsTab) return;
  ui.Button(controlsTab->transform(), "CustomizeControls")
      ->onClick.AddListener([panel = engine::Ref<engine::GameObject>(panel)] {
        if (panel) panel->SetActive(true);
      });
}

}  // namespace

void PlaceMainMenuServices(MenuUi& ui, engine::GameObject& canvas,
                           MainSceneManagerMainMenu& shell) {
  if (shell.SettingsPanel) {
    // Has to run before the two Find calls, which look for tabs inside the settings panel.
    FillSettingsPanel(ui, *shell.SettingsPanel);
    if (engine::Transform* account = shell.SettingsPanel->transform()->Find("UserAccountPanel"))
      PrivacyChoices(ui, *account->gameObject());
  }
  LanguagePanel(ui, canvas, shell.SettingsPanel.get());
  // A missing settings panel or tab becomes a null here, which LayoutEditor accepts.
  engine::Transform* controls =
      shell.SettingsPanel ? shell.SettingsPanel->transform()->Find("ControlsPanel") : nullptr;
  LayoutEditor(ui, canvas, controls ? controls->gameObject() : nullptr);
}

}  // namespace scenes
