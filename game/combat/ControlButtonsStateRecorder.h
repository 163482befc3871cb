#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

// Which control buttons were visible when the player died, to show them again at revival.
class ControlButtonsStateRecorder : public engine::Component {
 public:
  static engine::Ref<ControlButtonsStateRecorder> Instance;
  static ControlButtonsStateRecorder* GetInstance();

  std::vector<engine::Ref<engine::GameObject>> ButtonsList;
  std::vector<bool> _states;

  void RecordState();
  void RestoreButtonsState();
};
