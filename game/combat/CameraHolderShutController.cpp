/*
 * Publishes SetAnimatorFalse under its name in a method table, so it can be looked up by string;
 * the table is built once and shared by all instances.
 */
#include "combat/CameraHolderShutController.h"

#include "engine/core/GameObject.h"
#include "engine/presentation/Animator.h"

void CameraHolderShutController::SetAnimatorFalse() {
  if (auto* animator = GetComponent<engine::Animator>()) animator->SetEnabled(false);
}

const engine::MethodTable* CameraHolderShutController::Methods() const {
  static const engine::MethodTable table =
      engine::MethodTable().Add("SetAnimatorFalse", &CameraHolderShutController::SetAnimatorFalse);
  return &table;
}
