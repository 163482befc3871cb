#pragma once

#include "engine/core/Component.h"
#include "engine/core/MethodTable.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
}

// Three home panels, each toggled by its button; all hidden at start.
class HomeUIManager : public engine::Component {
 public:
  engine::Ref<engine::GameObject> PlayersProfilePanel, GunShopPanel, SettingsPanel;

  void Start() override;
  void PlayersProfileButtonPressed();
  void GunShopButtonPressed();
  void SettingsButtonPressed();

  const engine::MethodTable* Methods() const override;
};
