#pragma once

#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/MethodTable.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
}

// The consent gate: the terms panel until the player accepts them, once per installation.
class TermsAndConditonManager : public engine::Component {
 public:
  static constexpr std::string_view PrivacyAcceptedPrefs = "isProvacyAccepted";

  engine::Ref<engine::GameObject> TermsAndConditions, UICanvas, IntroPanel;

  void Start() override;
  void AcceptPressed();
  void PrivacyPolicyPressed();
  void TermsAndConditionsPressed() {}

  const engine::MethodTable* Methods() const override;
};
