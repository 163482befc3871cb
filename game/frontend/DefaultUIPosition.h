#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/presentation/Camera.h"
#include "engine/ui/RectTransform.h"
#include "frontend/ButtonPosition.h"

// A capture tool, in no shipped scene: records the eight controls' places as viewport points
// into "Data/DefaultButtonPosition.bytes" of the data folder.
class DefaultUIPosition : public engine::Component {
 public:
  static constexpr std::string_view CapturePath = "Data/DefaultButtonPosition.bytes";

  engine::Ref<engine::RectTransform> JoystickTransform, ShootButtonTransform, AimButtonTransform,
      AutoShootButtonTransform, MannualShootButtonTransform, JumpButtonTransformTransform,
      ReloadButtonTransform, GunPistolGrenadeScrollviewTransform;
  ButtonPosition _defaultButtonPos;
  ButtonPosition _customButtonPos;
  bool _hasUserSetDifferentPosition = false;
  engine::Ref<engine::Camera> RenderingCamera;

  void Start() override;
};
