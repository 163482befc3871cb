/*
 * Adds a random whole-degree turn about y to the current rotation on each enable.
 */
#include "combat/MuzzzleFlash1.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"

void MuzzzleFlash1::OnEnable() {
  transform()->Rotate({0.f, static_cast<float>(engine::Random::Range(0, 359)), 0.f});
}
