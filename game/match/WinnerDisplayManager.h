/*
 * Looks the component up in the scene on each GetInstance call; LevelSuccessDisplay has an empty
 * body.
 */
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"

// The result screens.
class WinnerDisplayManager : public engine::Component {
 public:
  static WinnerDisplayManager* GetInstance() {
    return engine::FindObjectOfType<WinnerDisplayManager>();
  }

  void LevelSuccessDisplay() {}
};
