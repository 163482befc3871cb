/*
 * Holds the player at the terms panel until a stored flag says they were accepted. Start reads the
 * flag and picks what is visible; AcceptPressed writes it and goes on to the intro panel or the
 * menu canvas.
 */
#include "frontend/TermsAndConditonManager.h"

#include "engine/core/GameObject.h"
#include "engine/storage/Prefs.h"
#include "frontend/MainMenuSoldierVisible.h"
#include "frontend/PrivacyPolicy.h"
#include "services/RemoteConfigValues.h"

void TermsAndConditonManager::Start() {
  // A missing key reads as 0, so a first run shows the terms.
  if (engine::Prefs::GetInt(PrivacyAcceptedPrefs, 0) == 1) {
    if (TermsAndConditions) TermsAndConditions->SetActive(false);
    return;
  }
  MainMenuSoldierVisible::Make(false);
  if (TermsAndConditions) TermsAndConditions->SetActive(true);
  if (UICanvas) UICanvas->SetActive(false);
}

void TermsAndConditonManager::AcceptPressed() {
  engine::Prefs::SetInt(PrivacyAcceptedPrefs, 1);
  if (TermsAndConditions) TermsAndConditions->SetActive(false);
  // With the story on, the intro panel opens instead, and the canvas and soldier are not switched
  // on here.
  if (RemoteConfigValues::ShowInitialStory) {
    if (IntroPanel) IntroPanel->SetActive(true);
    return;
  }
  if (UICanvas) UICanvas->SetActive(true);
  MainMenuSoldierVisible::Make(true);
}

void TermsAndConditonManager::PrivacyPolicyPressed() {
  PrivacyPolicy::Open();
}

const engine::MethodTable* TermsAndConditonManager::Methods() const {
  using T = TermsAndConditonManager;
  static const engine::MethodTable table =
      engine::MethodTable()
          .Add("AcceptPressed", &T::AcceptPressed)
          .Add("PrivacyPolicyPressed", &T::PrivacyPolicyPressed)
          .Add("TermsAndConditionsPressed", &T::TermsAndConditionsPressed);
  return &table;
}
