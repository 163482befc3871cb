#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Button;
class GameObject;
}  // namespace engine

// The rewards panel's shell: its back button hides it.
class RewardManagerMainMenu : public engine::Component {
 public:
  engine::Ref<engine::GameObject> MainPanel;
  engine::Ref<engine::Button> BackButton;
  engine::Ref<engine::Button> RewardsButton;
  engine::Ref<engine::GameObject> RewardPanelLine;

  void Start() override;
};
