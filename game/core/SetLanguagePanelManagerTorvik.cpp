/*
 * Rebuilds the language list whenever the panel is enabled, from the buttons found under one
 * parent, and gives each button a click action that carries its position in the list. A click
 * lands in ShowButtonsTick, which marks the choice by making that button unpressable and reveals
 * Next. Next closes the panel, opens the terms if consent isn't stored, and reports the current
 * language.
 */
#include "core/SetLanguagePanelManagerTorvik.h"

#include "engine/core/GameObject.h"
#include "engine/core/MethodTable.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Button.h"
#include "platform/Services.h"
#include "platform/localization/ILocalization.h"
#include "services/FireBaseEventsManagerTorvik.h"

void SetLanguagePanelManagerTorvik::OnEnable() {
  if (!LanguageButtonParent) return;
  // Shown again, the panel rebuilds its list; only its own click actions go with the old one.
  for (std::size_t i = 0; i < LanguageButtons.size() && i < _clickIds.size(); ++i)
    if (LanguageButtons[i]) LanguageButtons[i]->onClick.RemoveListener(_clickIds[i]);
  // The two lists are parallel, entry i of one belonging to entry i of the other, so they are
  // emptied and refilled together.
  LanguageButtons.clear();
  _clickIds.clear();
  engine::Ref<SetLanguagePanelManagerTorvik> self(this);
  for (engine::Button* b : LanguageButtonParent->GetComponentsInChildren<engine::Button>(true)) {
    // The size before the append is the place the button is about to take: 0 for the first, 1 for
    // the second.
    int index = static_cast<int>(LanguageButtons.size());
    LanguageButtons.emplace_back(b);
    _clickIds.push_back(b->onClick.AddListener([self, index] {
      if (self) self->ShowButtonsTick(index);
    }));
  }
  auto& localization = platform::Services::Get<platform::ILocalization>();
  if (localization.DeviceLanguage().code != "en" && !LanguageButtons.empty() &&
      LanguageButtons.front())
    LanguageButtons.front()->interactable = true;
}

void SetLanguagePanelManagerTorvik::ShowButtonsTick(int index) {
  if (index < 0 || index >= static_cast<int>(LanguageButtons.size())) return;
  // The earlier choice has to become pressable again before the new one is switched off.
  for (auto& b : LanguageButtons)
    if (b) b->interactable = true;
  if (auto& chosen = LanguageButtons[static_cast<std::size_t>(index)]) chosen->interactable = false;
  if (NextButton) NextButton->SetActive(true);
}

void SetLanguagePanelManagerTorvik::NextButtonClicked() {
  if (engine::Prefs::GetInt(kPrivacyAcceptedKey) != 1 && TermsAndServicesPanel)
    TermsAndServicesPanel->SetActive(true);
  if (LanguageSetPanel) LanguageSetPanel->SetActive(false);
  FireBaseEventsManagerTorvik::SetLanguage(
      platform::Services::Get<platform::ILocalization>().CurrentLanguage().name);
}

const engine::MethodTable* SetLanguagePanelManagerTorvik::Methods() const {
  static const engine::MethodTable table =
      engine::MethodTable()
          .Add("ShowButtonsTick", &SetLanguagePanelManagerTorvik::ShowButtonsTick)
          .Add("NextButtonClicked", &SetLanguagePanelManagerTorvik::NextButtonClicked);
  return &table;
}
