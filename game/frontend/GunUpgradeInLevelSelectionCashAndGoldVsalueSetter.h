#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

// The gun-upgrade offer's price labels: scene fields only; being enabled does nothing.
class GunUpgradeInLevelSelectionCashAndGoldVsalueSetter : public engine::Component {
 public:
  engine::Ref<engine::Text> ButtonCashText, ButtonGoldText;
  engine::Ref<engine::GameObject> CloseButton;
};
