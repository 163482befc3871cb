#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

// Keeps its object for the whole run; a later copy removes its whole object.
class DontDestroyOnLoad : public engine::Component {
 public:
  static engine::Ref<DontDestroyOnLoad> Instance;

  void Start() override;
};
