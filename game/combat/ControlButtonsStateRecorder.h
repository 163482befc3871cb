#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
}

// The touch controls' shown state, kept over the user's death; so far only its button list.
class ControlButtonsStateRecorder : public engine::Component {
 public:
  std::vector<engine::Ref<engine::GameObject>> ButtonsList;

  void RecordState() {}
  void RestoreButtonsState() {}
};
