/*
 * Declares a panel component that wires its own back button and can be reached through a static
 * reference.
 */
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"

// A forward declaration suffices, since this header just holds Refs to it.
class AdsPackagesManagerMainMenu;

// The menu's ad-packages panel.
class AdsMainPanelScript : public engine::Component {
 public:
  static engine::Ref<AdsMainPanelScript> _instance;

  engine::Ref<engine::Button> BackButton;
  engine::Ref<engine::GameObject> AdsMainDisplayPanel;
  std::vector<engine::Ref<AdsPackagesManagerMainMenu>> AdPackagesList;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;
};
