#pragma once

#include <array>
#include <string_view>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/presentation/Camera.h"
#include "engine/ui/RectTransform.h"
#include "frontend/ButtonPosition.h"

// Applies, saves and resets the layout of the eight touch controls.
//
// Stored points are screen pixels of a reference size: a custom layout's are pixels of the
// normal screen (where the editor runs), the shipped default's pixels of 1920 x 1080. Applying
// scales each point from its reference to the current screen and clamps it into the screen, so
// a layout saved on one screen, or applied at a match's lowered resolution, stays on screen.
class UIPositionerScript : public engine::Component {
 public:
  static constexpr std::string_view CustomLayoutPath = "Data/CustomButtonPosition.bytes";
  static constexpr std::string_view DefaultLayoutResource = "Data/DefaultButtonPosition";
  static constexpr glm::vec2 kDefaultReference{1920.f, 1080.f};

  engine::Ref<engine::RectTransform> JoystickTransform, ShootButtonTransform, AimButtonTransform,
      AutoShootButtonTransform, MannualShootButtonTransform, JumpButtonTransformTransform,
      ReloadButtonTransform, GunPistolGrenadeScrollviewTransform;
  ButtonPosition _defaultButtonPos;
  ButtonPosition _customButtonPos;
  bool _hasUserSetDifferentPosition = false;
  engine::Ref<engine::Camera> RenderingCamera;

  void Start() override;
  void SavePosition();
  void CancelChanges();
  void DefaultPosition();
  void ClosePanel();
  const engine::MethodTable* Methods() const override;

  // The eight controls and points in the record's order.
  std::array<engine::RectTransform*, 8> Controls() const;
  static std::array<SerializableVector3*, 8> Points(ButtonPosition& record);
  // The size of the normal screen: the resolution setter's, else the current one.
  static glm::vec2 NormalScreenSize();

 private:
  void Place(const ButtonPosition& record, glm::vec2 reference);
  bool LoadDefault();
};
