/*
 * Publishes the live panel through a static reference and makes its back button hide the panel
 * object.
 */
#include "services/AdsMainPanelScript.h"

#include "engine/core/ProcessStatics.h"
#include "services/AdsPackagesManagerMainMenu.h"

engine::Ref<AdsMainPanelScript> AdsMainPanelScript::_instance;

namespace {
const bool registered =
    engine::ProcessStatics::Register([] { AdsMainPanelScript::_instance = nullptr; });
}

void AdsMainPanelScript::Awake() {
  _instance = this;
}

void AdsMainPanelScript::Start() {
  if (!BackButton) return;
  engine::Ref<AdsMainPanelScript> self(this);
  // The listener holds a Ref and tests it, so a click after the component is gone does nothing.
  BackButton->onClick.AddListener([self] {
    if (self && self->AdsMainDisplayPanel) self->AdsMainDisplayPanel->SetActive(false);
  });
}

void AdsMainPanelScript::OnDestroy() {
  if (_instance.get() == this) _instance = nullptr;
}
