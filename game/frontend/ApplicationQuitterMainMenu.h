#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
}

// The older quitter: it only hides its confirmation at start.
class ApplicationQuitterMainMenu : public engine::Component {
 public:
  engine::Ref<engine::GameObject> ExitGameConfirmation;
  void Start() override;
};
