#pragma once

#include "engine/core/Component.h"
#include "engine/core/MethodTable.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

// A panel with only a way back to the mode panel.
class OfflineGameModeWeaponSelectionManager : public engine::Component {
 public:
  engine::Ref<engine::Text> TotalCash, TotalGold;
  engine::Ref<engine::GameObject> OfflineAndOnlineModeSelectionPanel;

  void Update() override;
  void BackButtonPressed();

  const engine::MethodTable* Methods() const override;
};
