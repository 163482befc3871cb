/*
 * Each enable lights the flash objects and starts a timed coroutine that hides them, emits one
 * smoke particle and finally deactivates the whole object, so the next flash begins by activating
 * it again.
 */
#include "combat/MuzzleControllerNew.h"

#include "engine/core/GameObject.h"
#include "engine/presentation/ParticleSystem.h"

void MuzzleControllerNew::OnEnable() {
  ShowFlash(true);
  StartCoroutine(Flash());
}

void MuzzleControllerNew::ShowFlash(bool on) {
  for (auto* part : {MuzzleFlash1.get(), MuzzleFlash2.get(), heatDistortion.get()})
    if (part) part->SetActive(on);
}

engine::Coroutine MuzzleControllerNew::Flash() {
  co_await engine::WaitForSeconds{kFlashSeconds};
  ShowFlash(false);
  if (Smoke) Smoke->Emit(1);
  co_await engine::WaitForSeconds{kTailSeconds};
  gameObject()->SetActive(false);
}
