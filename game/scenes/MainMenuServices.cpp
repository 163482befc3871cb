#include "scenes/MainMenuServices.h"

#include "core/SetLanguagePanelManagerTorvik.h"
#include "engine/Engine.h"
#include "engine/ui/Button.h"
#include "frontend/MainSceneManagerMainMenu.h"
#include "frontend/TermsAndConditonManager.h"
#include "platform/Services.h"
#include "platform/localization/ILocalization.h"
#include "scenes/MainMenuSettingsPanel.h"
#include "scenes/MenuUi.h"
#include "services/CcpaAndGdprApplier.h"
#include "services/DontReportAnrTest.h"

namespace scenes {

namespace {

void PrivacyChoices(MenuUi& ui, engine::GameObject& account) {
  auto* privacy = account.AddComponent<CcpaAndGdprApplier>();
  engine::Ref<CcpaAndGdprApplier> ref(privacy);
  auto choice = [&](const char* name, void (CcpaAndGdprApplier::*set)(bool), bool permit) {
    ui.Button(account.transform(), name)->onClick.AddListener([ref, set, permit] {
      if (ref) (ref.get()->*set)(permit);
    });
  };
  choice("AllowDataSale", &CcpaAndGdprApplier::SetCcpaAgreed, true);
  choice("RefuseDataSale", &CcpaAndGdprApplier::SetCcpaAgreed, false);
  choice("GiveConsent", &CcpaAndGdprApplier::SetGdprAggreed, true);
  choice("WithdrawConsent", &CcpaAndGdprApplier::SetGdprAggreed, false);
}

void LanguagePanel(MenuUi& ui, engine::GameObject& canvas) {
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
    ui.Button(buttons->transform(), "Language_" + language.name)->onClick.AddListener([code] {
      platform::Services::Get<platform::ILocalization>().SetCurrentLanguage(code);
    });
  }
  engine::GameObject* next =
      ui.Button(panel->transform(), "LanguageNextButton", languages, "NextButtonClicked")
          ->gameObject();
  next->SetActive(false);
  languages->NextButton = next;
  if (auto* gate = canvas.GetComponent<TermsAndConditonManager>())
    languages->TermsAndServicesPanel = gate->TermsAndConditions;
}

}  // namespace

void PlaceMainMenuServices(MenuUi& ui, engine::GameObject& canvas,
                           MainSceneManagerMainMenu& shell) {
  if (shell.SettingsPanel) {
    FillSettingsPanel(ui, *shell.SettingsPanel);
    if (engine::Transform* account = shell.SettingsPanel->transform()->Find("UserAccountPanel"))
      PrivacyChoices(ui, *account->gameObject());
  }
  LanguagePanel(ui, canvas);
  auto* watchdog = engine::GameObject::Create("AnrWatchdog")->AddComponent<DontReportAnrTest>();
  watchdog->IsHomePageInstance = true;
}

}  // namespace scenes
