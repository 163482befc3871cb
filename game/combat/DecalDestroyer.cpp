/*
 * Each enable starts a wait of lifeTime seconds, after which the object deactivates itself.
 */
#include "combat/DecalDestroyer.h"

#include "engine/core/GameObject.h"

void DecalDestroyer::OnEnable() {
  _thisCoroutine = StartCoroutine(HideLater());
}

engine::Coroutine DecalDestroyer::HideLater() {
  co_await engine::WaitForSeconds{lifeTime};
  gameObject()->SetActive(false);
}
