#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Button;
class GameObject;
}  // namespace engine

// The first-run language panel: one button per language, then Next.
class SetLanguagePanelManagerTorvik : public engine::Component {
 public:
  // The stored consent flag (1 once the terms are accepted).
  static constexpr std::string_view kPrivacyAcceptedKey = "isProvacyAccepted";

  std::vector<engine::Ref<engine::Button>> LanguageButtons;
  engine::Ref<engine::GameObject> LanguageButtonParent;
  engine::Ref<engine::GameObject> NextButton;
  engine::Ref<engine::GameObject> TermsAndServicesPanel;
  engine::Ref<engine::GameObject> LanguageSetPanel;

  void OnEnable() override;
  void ShowButtonsTick(int index);
  void NextButtonClicked();

  const engine::MethodTable* Methods() const override;

 private:
  std::vector<int> _clickIds;
};
