/*
 * Spins the displayed gun about its vertical axis, by drag or on its own. A press inside the gun's
 * rectangle sets _rotate, and each later frame turns the gun by the move since _prevTouchPosition
 * until release. Without an active rectangle nothing turns.
 */
#include "frontend/WeaponRotator3D.h"

#include <cmath>

#include "combat/PointerWithinGunImageTest.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/ui/RectTransform.h"
#include "frontend/DetailsHiderDuringRotation.h"

void WeaponRotator3D::OnEnable() {
  transform()->SetLocalEulerAngles(_defaultRotation);
  _rotate = false;
}

void WeaponRotator3D::Update() {
  using engine::Input;
  PointerWithinGunImageTest* pointer = PointerWithinGunImageTest::GetInstance();
  if (!pointer || !pointer->GunRect || !pointer->GunRect->gameObject()->activeInHierarchy()) return;
  const glm::vec2 at(Input::mousePosition());
  const float dt = engine::Time::deltaTime;
  if (Input::GetMouseButtonDown(0) && pointer->IsInTouchWithinGunRect(at)) {
    _rotate = true;
    _prevTouchPosition = at;
  } else if (Input::GetMouseButton(0) && _rotate) {
    if (std::abs(at.x - _prevTouchPosition.x) > kMoveThreshold)
      if (auto* details = DetailsHiderDuringRotation::GetInstance()) details->Hide();
    // Moving 10 pixels left in a 0.02 second frame turns the gun 0.02 * 10 * 15 = 3 degrees.
    transform()->Rotate(glm::vec3(0.f, 1.f, 0.f),
                        dt * (_prevTouchPosition.x - at.x) * _rotationMultiplier);
    _prevTouchPosition = at;
  } else if (Input::GetMouseButtonUp(0) && _rotate) {
    if (auto* details = DetailsHiderDuringRotation::GetInstance()) details->Show();
    _rotate = false;
  }
  // Also runs in the frame of release, since _rotate has just been cleared.
  if (!_rotate) transform()->Rotate(glm::vec3(0.f, 1.f, 0.f), dt * _rotationMultiplier);
}
