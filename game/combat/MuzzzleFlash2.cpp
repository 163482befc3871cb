/*
 * On each enable, turns the sprite further about y by a random whole-degree angle.
 */
#include "combat/MuzzzleFlash2.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"

void MuzzzleFlash2::OnEnable() {
  transform()->Rotate({0.f, static_cast<float>(engine::Random::Range(359, 0)), 0.f});
}
