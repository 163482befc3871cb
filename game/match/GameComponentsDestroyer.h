#pragma once

#include "engine/core/Component.h"

// A marker of the persistent root's scene; it does nothing of its own.
class GameComponentsDestroyer : public engine::Component {
 public:
  void Start() override {}
};
