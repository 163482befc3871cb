#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"

// The avatar panel's frame: its cancel button hides it.
class EditAvatarMainMenu : public engine::Component {
 public:
  engine::Ref<engine::Button> CancelButton;

  void Start() override;
};
