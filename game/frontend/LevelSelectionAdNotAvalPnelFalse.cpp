/*
 * Sums frame time and hides its object at kShowSeconds; OnEnable restarts the sum.
 */
#include "frontend/LevelSelectionAdNotAvalPnelFalse.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

void LevelSelectionAdNotAvalPnelFalse::Update() {
  _totalTime += engine::Time::deltaTime;
  if (_totalTime >= kShowSeconds) gameObject()->SetActive(false);
}
