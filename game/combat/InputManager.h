/*
 * Holds one default key per action in plain public fields, next to two input vectors that start at
 * zero. There are no methods here, so readers and writers share the fields directly and a changed
 * binding holds for the next read.
 */
#pragma once

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/input/KeyCode.h"

// Desktop key bindings of the kit; the phone build reads none of them.
class InputManager : public engine::Component {
 public:
  engine::KeyCode Crouch = engine::KeyCode::C;
  engine::KeyCode Run = engine::KeyCode::LeftShift;
  engine::KeyCode Jump = engine::KeyCode::Space;
  engine::KeyCode LeanLeft = engine::KeyCode::Q;
  engine::KeyCode LeanRight = engine::KeyCode::E;
  // Fire and Aim start with no key, unlike the other actions.
  engine::KeyCode Fire = engine::KeyCode::None;
  engine::KeyCode Aim = engine::KeyCode::None;
  engine::KeyCode Use = engine::KeyCode::F;
  engine::KeyCode DropWeapon = engine::KeyCode::G;
  engine::KeyCode Reload = engine::KeyCode::R;
  engine::KeyCode FiremodeSingle = engine::KeyCode::Alpha1;
  engine::KeyCode FiremodeAuto = engine::KeyCode::Alpha2;
  engine::KeyCode Inventory = engine::KeyCode::I;
  glm::vec2 joystickInputVector{0.f};
  glm::vec2 touchPanelLook{0.f};
};
