/*
 * Declares the shared touch-control component, which is looked up on demand, and the camera holder
 * transform it refers to.
 */
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Transform;
}

// The touch controls of the match.
class JoyStickTouchManager : public engine::Component {
 public:
  static engine::Ref<JoyStickTouchManager> Instance;
  static JoyStickTouchManager* GetInstance();

  engine::Ref<engine::Transform> CameraHolder;
};
