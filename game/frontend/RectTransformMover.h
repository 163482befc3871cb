#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/presentation/Camera.h"
#include "engine/ui/RectTransform.h"

// Lets the player drag one touch control of the layout editor; one control per press.
class RectTransformMover : public engine::Component {
 public:
  static bool _isCurrentMousePositionHandled;

  engine::Ref<engine::RectTransform> _rectTransform, _parentTransform;
  bool _isTouching = false;
  engine::Ref<engine::Camera> RenderingCamera;

  void Start() override;
  void Update() override;
};
