/*
 * Turns a model around its vertical axis while the mouse button is held. Update applies a turn
 * each frame from the gap between the pointer and a trailing start point, while the Ease coroutine
 * moves that start point towards the pointer. The shared flags begin and end both together.
 */
#include "frontend/MainMenuSoldierRotator.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"

void MainMenuSoldierRotator::Start() {
  if (!Soldier) Soldier = gameObject();
}

void MainMenuSoldierRotator::Update() {
  using engine::Input;
  if (!_isSoldiermoving && Input::GetMouseButtonDown(0)) {
    _isSoldiermoving = _toDrag = true;
    _initPosition = Input::mousePosition();
    _currentMousePosition = _initPosition;
    _cr = StartCoroutine(Ease());
  } else if (_isSoldiermoving && Input::GetMouseButton(0)) {
    _currentMousePosition = NewDraggingPosition = Input::mousePosition();
    _isDragging = true;
    if (Soldier) {
      glm::vec3 euler = Soldier->transform()->eulerAngles();
      // The gap is applied again each frame, so it acts as a speed. A 100 pixel gap turns the
      // model 10 degrees, and after one Ease step the remaining 70 pixels turn it 7.
      _changeY = euler.y - (_currentMousePosition.x - _initPosition.x) * kDegreesPerPixel;
      Soldier->transform()->SetEulerAngles({euler.x, _changeY, euler.z});
    }
  }
  if (Input::GetMouseButtonUp(0)) _isSoldiermoving = _toDrag = _isDragging = false;
}

engine::Coroutine MainMenuSoldierRotator::Ease() {
  while (_toDrag) {
    // Closes 30% of the gap per frame, so a pointer held still lets the turn die away. Releasing
    // the button ends the loop at once.
    if (_isDragging) _initPosition += (NewDraggingPosition - _initPosition) * kCatchUp;
    co_await engine::NextFrame{};
  }
}

void MainMenuSoldierRotator::OnDisable() {
  if (!_cr) return;
  StopCoroutine(_cr);
  _cr = {};
  // Without this reset a drag cut off by disabling would leave _isSoldiermoving set, and the next
  // press would not start a new Ease.
  _isSoldiermoving = _toDrag = _isDragging = false;
}
