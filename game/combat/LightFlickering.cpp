/*
 * Runs one endless coroutine that draws a new random wait before each flip of the light, so lit
 * and dark spells differ in length.
 */
#include "combat/LightFlickering.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/presentation/Light.h"

void LightFlickering::Start() {
  MuzzleFlashLight = GetComponent<engine::Light>();
  StartCoroutine(Flicker());
}

engine::Coroutine LightFlickering::Flicker() {
  while (true) {
    co_await engine::WaitForSeconds{engine::Random::Range(minWaitTime, maxWaitTime)};
    if (MuzzleFlashLight) MuzzleFlashLight->SetEnabled(!MuzzleFlashLight->enabled());
  }
}
