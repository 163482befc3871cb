/*
 * Turns the holder by each kick and eases it back every frame. Kicks multiply onto the current
 * rotation, so quick shots add up.
 */
#include "combat/Recoil.h"

#include "engine/Engine.h"
#include "engine/presentation/Animator.h"

const engine::MethodTable* Recoil::Methods() const {
  static const engine::MethodTable table =
      engine::MethodTable().Add("SetAnimatorFalse", &Recoil::SetAnimatorFalse);
  return &table;
}

void Recoil::AddRecoil(float x, float y, float z) {
  transform()->SetLocalRotation(transform()->localRotation() * engine::Quaternion::Euler(x, y, z));
}

void Recoil::Update() {
  // Covers a share of the remaining turn: at 0.02 s and speed 2, 4 percent per frame.
  transform()->SetLocalRotation(
      engine::Quaternion::Slerp(transform()->localRotation(), engine::Quaternion::identity,
                                engine::Time::deltaTime * recoilReleaseSpeed));
}

void Recoil::SetAnimatorFalse() {
  if (auto* animator = GetComponent<engine::Animator>()) animator->SetEnabled(false);
}
