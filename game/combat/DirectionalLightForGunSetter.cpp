/*
 * Copies the registered scene light's colour and intensity, then deactivates that light's whole
 * object. Instance is read without a search, so the getter's Awake must have run before this
 * Start.
 */
#include "combat/DirectionalLightForGunSetter.h"

#include "combat/DirectionalLightForGunGetter.h"
#include "engine/core/GameObject.h"
#include "engine/presentation/Light.h"

void DirectionalLightForGunSetter::Start() {
  auto* own = GetComponent<engine::Light>();
  DirectionalLightForGunGetter* getter = DirectionalLightForGunGetter::Instance.get();
  engine::Light* scene = getter ? getter->GetComponent<engine::Light>() : nullptr;
  // Without a registered scene light the gun keeps its own.
  if (!own || !scene) return;
  own->color = scene->color;
  own->intensity = scene->intensity;
  scene->gameObject()->SetActive(false);
}
